#pragma once
// How the game asks for sound: each call goes to the registered sound manager, or, while there is
// none, logs "[MSound]: Action failed. Sound Manager is not initialized yet." and does nothing.
#include "app/Configs/MusicTypes.h"
#include "app/Configs/SoundTypes.h"

namespace Quarvin::Ostrand::AppManagers {

class Sound {
public:
    static void PlaySound(Configs::SoundTypes soundType);
    static void PlayMusic(Configs::MusicTypes musicType);
    static void PauseMusic();
    static void ResumeMusic();
};

} // namespace Quarvin::Ostrand::AppManagers
