/*
 * Plays a haptic pulse for a requested kind when vibrations are enabled and the configuration has
 * an entry for it. The enabled switch follows the player's setting from start-up on, and the time
 * of the last request limits how often the default tick can repeat.
 */
#include "app/AppManagers/MVibrations.h"

#include "app/AppManagers/MData.h"
#include "app/Configs/VibrationsConfig.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Haptics.h"
#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MVibrations);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::Configs::VibrationsConfig>);

namespace Quarvin::Ostrand::AppManagers {

using Selvane::Common::ManagersCore::Managers;

void MVibrations::Describe(Engine::TypeBuilder<MVibrations>& type) {
    type.Field("_vibrationsConfig", &MVibrations::_vibrationsConfig)
        .Field("_enableLog", &MVibrations::_enableLog);
}

Engine::Task<> MVibrations::ManagerInitialization() {
    // Checked before any await or subscription, so PlayVibrationImplementation can use the
    // configuration without testing it again.
    if (!_vibrationsConfig) {
        Engine::Debug::LogError("[Vibrations] VibrationsConfig is not stated");
        Engine::Debug::LogError("[Vibrations] Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    Engine::Ref<MData> data = co_await Managers::ResolveAsync<MData>();
    LifetimeDisposables.Add(
        data->VibrationEnabled.Subscribe([this](bool enabled) { VibrationsEnabled.Value(enabled); }));
}

void MVibrations::PlayVibration(Configs::VibrationsTypes vibrationType) {
    PlayVibrationImplementation(vibrationType);
}

void MVibrations::PlayVibrationImplementation(Configs::VibrationsTypes type) {
    if (!VibrationsEnabled.Value()) return;
    const auto entry = _vibrationsConfig->vibrations.find(type);
    if (entry == _vibrationsConfig->vibrations.end()) {
        Engine::Debug::LogErrorFormat("[Vibrations] {0} vibration is missing", Engine::Enums::Name(type));
        return;
    }
    const Configs::VibrationParameters& pulse = entry->second;
    const float now = Engine::Time::time();
    if (pulse.useCustom)
        Engine::Haptics::Vibrate(pulse.duration, pulse.strength);
    else if (static_cast<double>(now) - static_cast<double>(_lastVibrationStartTime) > 0.011)
        Engine::Haptics::Vibrate(10, 10);
    // Moves on for skipped ticks and custom pulses too. Default requests at 1.000, 1.008 and 1.016
    // s give one tick, as each gap is only 0.008 s.
    _lastVibrationStartTime = now;
    if (_enableLog) Engine::Debug::LogFormat("[Vibrations] Played {0} vibration", Engine::Enums::Name(type));
}

} // namespace Quarvin::Ostrand::AppManagers
