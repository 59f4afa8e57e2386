#pragma once
// Chooses the quality level once per device and applies it. InitManager (start-up calls it once)
// reads the level stored under "qualitySettings", or on a first run rates the device
// (Engine::DeviceRating: a score of 0 cannot be rated and gives Low; otherwise the first of the
// three thresholds the score does not exceed picks Low, Medium or High, and above them all
// Ultra) and stores it at once; then it selects the engine's quality level of the same name,
// applies the level's entry (the frame rate, vsync off; on an Android screen above 640 dpi a
// Native entry is drawn at half size for the rest of the run), tells OnQualityChanged and adds the
// image effects to the quality camera. SetQuality does the same for a level chosen in play.
// The manager publishes itself through its CQM contract in Modules::All while it is enabled.
// Bad input: a stored level outside the four, or a configuration without the level's entry, is
// reported with one warning; the level falls back to Low (stored), the entry to the defaults.
#include "app/GameGraphics/CQM.h"
#include "app/GameGraphics/IQualityManager.h"
#include "app/GameGraphics/QualityConfig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"

#include <memory>
#include <string>

namespace Quarvin::GameGraphics {

class QualityManager final : public Engine::Behaviour, public IQualityManager {
    ENGINE_TYPE(QualityManager, Engine::Behaviour)
public:
    inline static const char* const SettingsFileName = "graphicsSettings";
    inline static const char* const QualityFileName = "qualitySettings";

    QualityManager() = default;
    static void Describe(Engine::TypeBuilder<QualityManager>& type);

    GameGraphics::Quality Quality() const override { return _quality; }
    const QualityData* CurrentQualityData() const override;
    void InitManager() override;
    void SetQuality(GameGraphics::Quality quality) override;
    Engine::ListenersView OnQualityChanged() override { return Engine::ListenersView(_onQualityChanged); }

    // The level the device's rating gives.
    GameGraphics::Quality GetAndroidRecommendedQuality() const;
    void Dispose() { _lifetimeDisposables.Clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReadQuality();
    void StoreQuality();
    void SelectEngineLevel();
    void ApplyGraphicSettings();
    // The configuration's entry of the level, or the defaults (with a warning) when it has none.
    QualityData* EntryOf(const std::string& name);
    void AddImageEffects();

    float _lowMaxScores = 0;
    float _mediumMaxScores = 0;
    float _highMaxScores = 0;
    Engine::Ref<Engine::GameObject> _qualityCamera;
    Engine::Ref<QualityConfig> _qualityConfig;
    GameGraphics::Quality _quality = GameGraphics::Quality::Low;
    QualityData* _currentQualityData = nullptr; // into the configuration, or _defaultQualityData
    Engine::Listeners _onQualityChanged;
    std::shared_ptr<CQM> _contract;
    Engine::CompositeDisposable _lifetimeDisposables;
    // Held while enabled, so that enabling again registers again instead of twice.
    Engine::Disposable _registration;
    // The entry of a level the configuration lacks.
    QualityData _defaultQualityData;
};

} // namespace Quarvin::GameGraphics
