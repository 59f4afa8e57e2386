/*
 * Turns a quality level into engine settings and tells listeners about it. InitManager gets the
 * level from the preferences or the device's score, SetQuality from its caller; both then select
 * the engine level, apply the configuration entry and only then invoke the event.
 * _currentQualityData links the steps: ApplyGraphicSettings sets it and listeners read it through
 * CurrentQualityData.
 */
#include "app/GameGraphics/QualityManager.h"

#include "app/GameGraphics/ImageEffects.h"
#include "engine/assets/Enums.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/services/DeviceRating.h"
#include "framework/common/ContractExtension.h"
#include "framework/common/Modules.h"
#include "framework/studio/QuarvinLog.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER(Quarvin::GameGraphics::QualityManager);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::GameGraphics::QualityConfig>);

namespace Quarvin::GameGraphics {

using Quarvin::Utils::QuarvinLog;

void QualityManager::Describe(Engine::TypeBuilder<QualityManager>& type) {
    type.Field("_lowMaxScores", &QualityManager::_lowMaxScores)
        .Field("_mediumMaxScores", &QualityManager::_mediumMaxScores)
        .Field("_highMaxScores", &QualityManager::_highMaxScores)
        .Field("_qualityCamera", &QualityManager::_qualityCamera)
        .Field("_qualityConfig", &QualityManager::_qualityConfig);
}

void QualityManager::OnEnable() {
    _contract = Selvane::Common::Extensions::ContractExtension::Get<CQM>(*this, "");
    // Filled in before registration, since resolvers read the manager from the contract as soon as
    // they receive it.
    _contract->QualityManager.Value(this);
    _registration = Selvane::Common::Modules::Modules::All.Register(_contract);
}

void QualityManager::OnDisable() {
    // Ends only the registration: holders of the contract still reach this manager until
    // OnDestroy.
    _registration.Dispose();
}

// The contract outlives the manager in whoever resolved it: it must not point at a dead one.
void QualityManager::OnDestroy() {
    if (!_contract) return;
    _contract->QualityManager.Value(nullptr);
    _contract->Dispose();
}

// Null until a level has been applied, and also when the configuration is gone, because the
// pointer would then lead into an object that no longer exists.
const QualityData* QualityManager::CurrentQualityData() const {
    if (_currentQualityData != &_defaultQualityData && !_qualityConfig) return nullptr;
    return _currentQualityData;
}

void QualityManager::InitManager() {
    ReadQuality();
    ApplyGraphicSettings();
    QuarvinLog::Log("Quality level: " + std::string(Engine::Enums::Name(_quality)));
    _onQualityChanged.Invoke("OnQualityChanged");
    // Added after the settings are applied, so the new component finds the current entry when it
    // first builds.
    AddImageEffects();
}

// The event must come last: listeners read the engine's level and the current entry, and would
// otherwise act on the old ones. Choosing the level already in force still stores it and notifies.
void QualityManager::SetQuality(GameGraphics::Quality quality) {
    _quality = quality;
    StoreQuality();
    SelectEngineLevel();
    ApplyGraphicSettings();
    _onQualityChanged.Invoke("OnQualityChanged");
}

GameGraphics::Quality QualityManager::GetAndroidRecommendedQuality() const {
    const float score = Engine::DeviceRating::AverageScore();
    if (score == 0) {
        QuarvinLog::Log("Can't calculate Device Rating");
        return GameGraphics::Quality::Low;
    }
    QuarvinLog::Log(Engine::Format("Device Rating: {0}", score));
    // Thresholds are inclusive and must ascend. With 100, 200 and 300, a score of 200 gives
    // Medium, 201 High and 301 Ultra. Left at their default of 0, they give Ultra for every
    // positive score.
    if (score <= _lowMaxScores) return GameGraphics::Quality::Low;
    if (score <= _mediumMaxScores) return GameGraphics::Quality::Medium;
    if (score <= _highMaxScores) return GameGraphics::Quality::High;
    return GameGraphics::Quality::Ultra;
}

// Leaves _quality within the four levels and the engine's level selected by name. A rating is
// stored at once, so later runs read it instead of rating again.
void QualityManager::ReadQuality() {
    if (!Engine::PlayerPrefs::HasKey(QualityFileName)) {
        _quality = GetAndroidRecommendedQuality();
        StoreQuality();
    } else if (const int stored = Engine::PlayerPrefs::GetInt(QualityFileName);
               stored >= static_cast<int>(GameGraphics::Quality::Low) &&
               stored <= static_cast<int>(GameGraphics::Quality::Ultra)) {
        _quality = static_cast<GameGraphics::Quality>(stored);
    } else {
        Engine::Debug::LogWarning(Engine::Format(
            "[QualityManager]: the saved quality level {0} under \"{1}\" is none of Low, Medium, High and "
            "Ultra: Low is used",
            stored, QualityFileName));
        _quality = GameGraphics::Quality::Low;
        // Replaces the bad value, so the next run reads Low without a warning.
        StoreQuality();
    }
    SelectEngineLevel();
}

void QualityManager::StoreQuality() {
    Engine::PlayerPrefs::SetInt(QualityFileName, static_cast<int>(_quality));
    Engine::PlayerPrefs::Save();
}

// Looks the level up by name because the engine's list may be ordered differently from the enum:
// in a list of Low and High, High is index 1, not 2. An unknown name is logged and the engine's
// level stays as it was, while the caller carries on.
void QualityManager::SelectEngineLevel() {
    const std::string name(Engine::Enums::Name(_quality));
    const std::vector<std::string>& names = Engine::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        QuarvinLog::LogError("Can't set quality configuration '" + name + "': it does not exist");
        return;
    }
    Engine::QualitySettings::SetQualityLevel(static_cast<int>(found - names.begin()));
}

void QualityManager::ApplyGraphicSettings() {
    // EntryOf never returns null, so the entry is used below without a check.
    _currentQualityData = EntryOf(std::string(Engine::Enums::Name(_quality)));
    QuarvinLog::LogFormat("Target frame rate: {0}",
                          Engine::Enums::Name(_currentQualityData->GeneralTargetFps));
    Engine::QualitySettings::targetFrameRate(static_cast<int>(_currentQualityData->GeneralTargetFps));
    Engine::QualitySettings::vSyncCount(0);
    // Writes into the entry itself, so the next selection of a configured level finds it already
    // reduced. Exactly 640 dpi does not count, and entries that already downsample are left alone.
    if (Engine::Platform::IsAndroid() && Engine::Screen::dpi() > 640 &&
        _currentQualityData->GeneralDownsample == GeneralDownsample::Native)
        _currentQualityData->GeneralDownsample = GeneralDownsample::Downsample2x2;
}

QualityData* QualityManager::EntryOf(const std::string& name) {
    if (!_qualityConfig) {
        Engine::Debug::LogWarning("[QualityManager]: QualityConfig is not stated: the defaults are used");
    } else if (auto entry = _qualityConfig->qualitySettingsDict.find(name);
               entry != _qualityConfig->qualitySettingsDict.end()) {
        // Points into the map, where entries keep their address while others are added or removed;
        // erasing this one would leave _currentQualityData dangling.
        return &entry->second;
    } else {
        Engine::Debug::LogWarning("[QualityManager]: QualityConfig has no \"" + name +
                                  "\" entry: the defaults are used");
    }
    // Reset on each use, because ApplyGraphicSettings may have changed the downsample of the
    // previous defaults.
    _defaultQualityData = QualityData();
    return &_defaultQualityData;
}

void QualityManager::AddImageEffects() {
    if (!_qualityCamera) {
        Engine::Debug::LogWarning("[QualityManager]: the quality camera is not stated: no image effects");
        return;
    }
    // The check keeps a camera that already carries the component, or a repeated InitManager, from
    // ending up with two.
    if (!_qualityCamera->GetComponent<ImageEffects>()) _qualityCamera->AddComponent<ImageEffects>();
}

} // namespace Quarvin::GameGraphics
