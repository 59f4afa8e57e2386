#pragma once
// How the game asks for a haptic pulse: the request goes to the registered haptics manager, or,
// while there is none, logs "[MVibration]: Action failed. Vibration Manager is not initialized
// yet." and does nothing.
#include "app/Configs/VibrationsTypes.h"

namespace Quarvin::Ostrand::AppManagers {

class Vibrations {
public:
    static void PlayVibration(Configs::VibrationsTypes vibrationType);
};

} // namespace Quarvin::Ostrand::AppManagers
