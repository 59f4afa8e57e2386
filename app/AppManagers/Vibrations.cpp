/*
 * A request looks the haptics manager up at the moment of the call and forwards the type, so one
 * made before the manager registers is lost, not kept.
 */
#include "app/AppManagers/Vibrations.h"

#include "app/AppManagers/MVibrations.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"

namespace Quarvin::Ostrand::AppManagers {

void Vibrations::PlayVibration(Configs::VibrationsTypes vibrationType) {
    MVibrations* vibrations = Selvane::Common::ManagersCore::Managers::Resolve<MVibrations>();
    if (!vibrations) {
        Engine::Debug::LogError("[MVibration]: Action failed. Vibration Manager is not initialized yet.");
        return;
    }
    vibrations->PlayVibration(vibrationType);
}

} // namespace Quarvin::Ostrand::AppManagers
