#pragma once
// Short haptic pulses by kind, from the vibrations configuration, while the player's vibration
// setting (MData::VibrationEnabled, off on a first start) is on. A custom entry pulses for its
// duration at its strength on every request; a default entry is the short tick (10 ms at 10),
// skipped unless more than 0.011 s of game time has passed since the last request that had an
// entry. Start-up without a configuration logs "[Vibrations] VibrationsConfig is not stated" and
// "[Vibrations] Couldn't initialize due to errors", and the manager does not register.
#include "app/Configs/VibrationsTypes.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Manager.h"

namespace Quarvin::Ostrand::Configs {
class VibrationsConfig;
}

namespace Quarvin::Ostrand::AppManagers {

class MVibrations final : public Selvane::Common::ManagersCore::Manager<MVibrations> {
    ENGINE_TYPE(MVibrations, Selvane::Common::ManagersCore::Manager<MVibrations>)
public:
    MVibrations() = default;
    static void Describe(Engine::TypeBuilder<MVibrations>& type);

    Engine::ReactiveProperty<bool> VibrationsEnabled{false};

    void PlayVibration(Configs::VibrationsTypes vibrationType);

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void PlayVibrationImplementation(Configs::VibrationsTypes type);

    Engine::Ref<Configs::VibrationsConfig> _vibrationsConfig;
    bool _enableLog = false;
    float _lastVibrationStartTime = 0; // game time of the last request that had an entry
};

} // namespace Quarvin::Ostrand::AppManagers
