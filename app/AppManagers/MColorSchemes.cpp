/*
 * Chooses a colour scheme for the levels and publishes it through CurrentScheme; nothing here
 * applies it to the scene. Start-up resolves the managers, records the scene's lighting and then
 * subscribes to three events. Ended rounds feed a counter and a flag, which PickScheme reads when
 * the next level has loaded. A round's start re-arms the counting, so _roundEnded links the two
 * round events.
 */
#include "app/AppManagers/MColorSchemes.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "framework/common/Managers.h"

#include <utility>

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MColorSchemes);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::Configs::ColorSchemesConfig>, Engine::Ref<Engine::Light>);

namespace Quarvin::Ostrand::AppManagers {

using Configs::ColorSchemeChangeLogic;
using Selvane::Common::ManagersCore::Managers;

// Only the two references set from outside are described; the three managers are resolved during
// start-up.
void MColorSchemes::Describe(Engine::TypeBuilder<MColorSchemes>& type) {
    type.Field("_schemesConfig", &MColorSchemes::_schemesConfig)
        .Field("_directionalLight", &MColorSchemes::_directionalLight);
}

bool MColorSchemes::ReferencesStated() {
    // The table is filled in full and the loop has no early exit, so one start-up reports every
    // absent reference instead of the first alone.
    const std::pair<bool, const char*> references[] = {
        {bool(_schemesConfig), "[MColorSchemes]: ColorSchemesConfig is not stated"},
        {bool(_directionalLight), "[MColorSchemes]: DirectionalLight is not stated"},
        {bool(_data), "[MColorSchemes]: MData is not registered"},
        {bool(_game), "[MColorSchemes]: MGame is not registered"},
        {bool(_world), "[MColorSchemes]: MWorld is not registered"}};
    bool stated = true;
    for (const auto& [present, error] : references) {
        if (present) continue;
        Engine::Debug::LogError(error);
        stated = false;
    }
    return stated;
}

Engine::Task<> MColorSchemes::ManagerInitialization() {
    _data = co_await Managers::ResolveAsync<MData>();
    _game = co_await Managers::ResolveAsync<MGame>();
    _world = co_await Managers::ResolveAsync<MWorld>();
    if (!ReferencesStated()) {
        Engine::Debug::LogError("[MColorSchemes]: Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    const std::vector<std::string> problems = _schemesConfig->Problems();
    for (const std::string& problem : problems)
        Engine::Debug::LogError("[MColorSchemes]: " + problem);
    // PickScheme divides by the interval and by the number of schemes, so this must be settled
    // before the subscription to LevelLoaded.
    _canPick = problems.empty();
    // The capture comes before the subscriptions: a pick can make listeners recolour the light,
    // and the defaults would then hold a scheme's values.
    CaptureDefaults();
    LifetimeDisposables.Add(_world->LevelLoaded.Subscribe([this](bool loaded) { PickScheme(loaded); }));
    LifetimeDisposables.Add(_game->OnRoundStarted.Subscribe([this] { _roundEnded = false; }));
    LifetimeDisposables.Add(_game->GameplayEnded.Subscribe([this](bool) { CountEndedRound(); }));
}

void MColorSchemes::CaptureDefaults() {
    const Engine::Light& light = *_directionalLight;
    _defaultLightSettings.LightAngle = light.transform().eulerAngles();
    _defaultLightSettings.LightColor = light.color();
    _defaultLightSettings.LightIntensity = light.intensity();
    _defaultLightSettings.LightIndirectMultiplier = light.bounceIntensity();
    _defaultShadowsSettings.ShadowsColor = Engine::RenderSettings::subtractiveShadowColor();
    _defaultShadowsSettings.ShadowsStrength = light.shadowStrength();
    _defaultShadowsSettings.ShadowsType = light.shadows();
    _defaultEnvironmentLightSettings.SkyBoxMaterial = Engine::RenderSettings::skybox();
    _defaultEnvironmentLightSettings.AmbientIntensity = Engine::RenderSettings::ambientIntensity();
    _defaultFogSettings.Fog = Engine::RenderSettings::fog();
    _defaultFogSettings.FogColor = Engine::RenderSettings::fogColor();
    _defaultFogSettings.FogDensity = Engine::RenderSettings::fogDensity();
    _defaultFogSettings.FogMode = Engine::RenderSettings::fogMode();
    _defaultFogSettings.FogStart = Engine::RenderSettings::fogStartDistance();
    _defaultFogSettings.FogEnd = Engine::RenderSettings::fogEndDistance();
}

void MColorSchemes::PickScheme(bool levelLoaded) {
    if (!levelLoaded || !_canPick) return;
    const std::vector<Engine::Ref<Configs::ColorSchemeConfig>>& schemes = _schemesConfig->ColorSchemes();
    const int count = static_cast<int>(schemes.size());
    switch (_schemesConfig->changeLogic) {
    case ColorSchemeChangeLogic::ChangeWithLevelProgression:
        // Integer division holds a scheme for interval levels, and the remainder wraps round the
        // list. With interval 2 and 3 schemes, level indexes 0 and 1 give scheme 0, index 5 gives
        // 5 / 2 = 2, and index 6 gives 3 % 3 = 0.
        _currentSchemeIndex = (_data->Level.Value() / _schemesConfig->interval) % count;
        break;
    case ColorSchemeChangeLogic::RandomEveryXCompletedLevels:
        // Returning here leaves CurrentScheme as it was. When the flag is used, the counter is
        // reset with it, so the next interval starts from zero ended rounds.
        if (!_updateSchemeOnProgress) return;
        _updateSchemeOnProgress = false;
        _completedLevelInterval = 0;
        _currentSchemeIndex = Engine::Random::Range(0, count);
        break;
    case ColorSchemeChangeLogic::RandomEveryLevel:
        _currentSchemeIndex = Engine::Random::Range(0, count);
        break;
    }
    CurrentScheme.Value(schemes[static_cast<std::size_t>(_currentSchemeIndex)]);
}

// The battle may report a round's end more than once; the round flow takes the first.
void MColorSchemes::CountEndedRound() {
    if (_roundEnded) return;
    _roundEnded = true;
    ++_completedLevelInterval;
    // With interval 3 the third ended round brings the counter to 3 and sets the flag, which then
    // stays set until a level loads and PickScheme uses it.
    if (_completedLevelInterval >= _schemesConfig->interval) _updateSchemeOnProgress = true;
}

} // namespace Quarvin::Ostrand::AppManagers
