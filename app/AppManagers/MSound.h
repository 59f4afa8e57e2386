#pragma once
// Sound effects and music by kind, from the sounds configuration: effects as one-shots on the
// sound source, music looping on the music source. The player's one sound setting
// (MData::SoundEnabled, off on a first start) drives both: off mutes both sources and stops new
// effects; on unmutes them (music asked for while off starts with the next PlayMusic).
// Start-up checks its three references (configuration, music source, sound source): each missing
// one logs its line, then "Couldn't initialize due to errors", and the manager does not register.
// A kind without an entry, or an entry without a clip, is logged and the request dropped.
#include "app/Configs/MusicTypes.h"
#include "app/Configs/SoundTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Manager.h"

namespace Quarvin::Ostrand::Configs {
class SoundsConfig;
struct AudioClipParameters;
} // namespace Quarvin::Ostrand::Configs

namespace Quarvin::Ostrand::AppManagers {

class MSound final : public Selvane::Common::ManagersCore::Manager<MSound> {
    ENGINE_TYPE(MSound, Selvane::Common::ManagersCore::Manager<MSound>)
public:
    MSound() = default;
    static void Describe(Engine::TypeBuilder<MSound>& type);

    Engine::ReactiveProperty<bool> SoundEnabled{false};
    Engine::ReactiveProperty<bool> MusicEnabled{false};

    // The kind's clip once, at its entry's volume, while sound is on.
    void PlaySound(Configs::SoundTypes soundType);
    // A clip once at that volume scale, while sound is on.
    void PlaySound(const Engine::AudioClip& clip, float volume);
    // The kind's music from its beginning, looping, while music is on; the same clip again restarts
    // it without touching its volume.
    void PlayMusic(Configs::MusicTypes musicType);
    void PauseMusic();
    void ResumeMusic();

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void PlaySound(const Configs::AudioClipParameters& soundClip);
    void PlayMusic(const Configs::AudioClipParameters& musicClip);
    // Logs each missing reference; false when one was missing.
    bool ReferencesStated();

    Engine::Ref<Configs::SoundsConfig> _soundsConfig;
    Engine::Ref<Engine::AudioSource> _musicSource;
    Engine::Ref<Engine::AudioSource> _soundSource;
};

} // namespace Quarvin::Ostrand::AppManagers
