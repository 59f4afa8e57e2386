#pragma once
// The colour scheme of each level. At start it captures the scene's own lighting (the directional
// light's rotation, colour, intensity, bounce, shadow kind and strength; the sky, the ambient
// intensity, the shadow colour and the fog) as the defaults a scheme may keep, and from then on
// picks a scheme whenever a level has loaded (MWorld::LevelLoaded turning true), by the
// configuration's rule:
// - ChangeWithLevelProgression: scheme (MData::Level / interval) % count, in the configuration's order;
// - RandomEveryXCompletedLevels: a random scheme with the first level loaded after every `interval`
//   ended rounds (no scheme until then); a round counts once, however many ends its battle reports;
// - RandomEveryLevel: a random scheme with every level (it may come again).
// Picking the scheme in force changes nothing. Start-up needs its configuration and the
// directional light: each missing one, and a manager that cannot be resolved, logs its error,
// then "[MColorSchemes]: Couldn't initialize due to errors", and the manager does not register. A
// configuration that cannot pick (no schemes, a missing one, an interval below 1 where it is read)
// logs each problem once and never picks; the game goes on in the scene's own colours.
#include "app/Configs/ColorSchemeConfig.h"
#include "app/Configs/ColorSchemesConfig.h"
#include "engine/render/Light.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Manager.h"

namespace Quarvin::Ostrand::AppManagers {

class MData;
class MGame;
class MWorld;

class MColorSchemes final : public Selvane::Common::ManagersCore::Manager<MColorSchemes> {
    ENGINE_TYPE(MColorSchemes, Selvane::Common::ManagersCore::Manager<MColorSchemes>)
public:
    MColorSchemes() = default;
    static void Describe(Engine::TypeBuilder<MColorSchemes>& type);

    // The scheme in force; null until the first pick.
    Engine::ReactiveProperty<Engine::Ref<Configs::ColorSchemeConfig>> CurrentScheme;

    Engine::Light* DirectionalLight() const { return _directionalLight.TryGet(); }
    const Configs::LightSettings& DefaultLightSettings() const { return _defaultLightSettings; }
    const Configs::EnvironmentLightSettings& DefaultEnvironmentLightSettings() const {
        return _defaultEnvironmentLightSettings;
    }
    const Configs::ShadowsSettings& DefaultShadowsSettings() const { return _defaultShadowsSettings; }
    const Configs::FogSettings& DefaultFogSettings() const { return _defaultFogSettings; }

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    // Logs each missing reference; false when one was missing.
    bool ReferencesStated();
    void CaptureDefaults();
    void PickScheme(bool levelLoaded);
    void CountEndedRound();

    Engine::Ref<Configs::ColorSchemesConfig> _schemesConfig;
    Engine::Ref<Engine::Light> _directionalLight;
    int _currentSchemeIndex = 0;
    int _completedLevelInterval = 0;
    bool _updateSchemeOnProgress = false;
    Engine::Ref<MData> _data;
    Engine::Ref<MGame> _game;
    Engine::Ref<MWorld> _world;
    Configs::LightSettings _defaultLightSettings;
    Configs::EnvironmentLightSettings _defaultEnvironmentLightSettings;
    Configs::ShadowsSettings _defaultShadowsSettings;
    Configs::FogSettings _defaultFogSettings;
    bool _canPick = false;    // the configuration has what a pick needs
    bool _roundEnded = false; // the round in play has been counted
};

} // namespace Quarvin::Ostrand::AppManagers
