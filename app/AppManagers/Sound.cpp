/*
 * Each static call looks the sound manager up again through Registered() and passes its argument
 * on unchanged, so a manager that registers later serves the next call.
 */
#include "app/AppManagers/Sound.h"

#include "app/AppManagers/MSound.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"

namespace Quarvin::Ostrand::AppManagers {

namespace {
// The registered sound manager, or null after logging that there is none.
MSound* Registered() {
    MSound* sound = Selvane::Common::ManagersCore::Managers::Resolve<MSound>();
    if (!sound) Engine::Debug::LogError("[MSound]: Action failed. Sound Manager is not initialized yet.");
    return sound;
}
} // namespace

void Sound::PlaySound(Configs::SoundTypes soundType) {
    // The pointer declared in the condition is also the test: on null the error is already logged,
    // and the request is dropped, not queued.
    if (MSound* sound = Registered()) sound->PlaySound(soundType);
}

void Sound::PlayMusic(Configs::MusicTypes musicType) {
    if (MSound* sound = Registered()) sound->PlayMusic(musicType);
}

void Sound::PauseMusic() {
    if (MSound* sound = Registered()) sound->PauseMusic();
}

void Sound::ResumeMusic() {
    if (MSound* sound = Registered()) sound->ResumeMusic();
}

} // namespace Quarvin::Ostrand::AppManagers
