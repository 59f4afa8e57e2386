/*
 * Looks up clips by kind and plays them through two audio sources, one for effects and one for
 * music. The public calls by kind find the entry and hand it to a private overload, which checks
 * the clip and the matching switch. Start-up copies the player's setting into both switches, and
 * the sound switch also mutes both sources.
 */
#include "app/AppManagers/MSound.h"

#include "app/AppManagers/MData.h"
#include "app/Configs/SoundsConfig.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MSound);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::Configs::SoundsConfig>, Engine::Ref<Engine::AudioSource>);

namespace Quarvin::Ostrand::AppManagers {

using Selvane::Common::ManagersCore::Managers;

void MSound::Describe(Engine::TypeBuilder<MSound>& type) {
    type.Field("_soundsConfig", &MSound::_soundsConfig)
        .Field("_musicSource", &MSound::_musicSource)
        .Field("_soundSource", &MSound::_soundSource);
}

bool MSound::ReferencesStated() {
    bool stated = true;
    // Does not stop at the first missing reference, so one start-up reports them all.
    auto check = [&stated](bool present, const char* line) {
        if (present) return;
        Engine::Debug::LogError(line);
        stated = false;
    };
    check(bool(_soundsConfig), "[SoundManager]: SoundConfig is not stated");
    check(bool(_musicSource), "[SoundManager]: MusicSource is not stated");
    check(bool(_soundSource), "[SoundManager]: SoundSource is not stated");
    return stated;
}

Engine::Task<> MSound::ManagerInitialization() {
    if (!ReferencesStated()) {
        Engine::Debug::LogError("[SoundManager]: Couldn't initialize due to errors");
        // Leaves before anything is subscribed, so no handler can run against a missing source.
        AbortRegistration();
        co_return;
    }
    // Subscribed before the setting is copied in below, so the first value copied already reaches
    // both sources.
    LifetimeDisposables.Add(SoundEnabled.Subscribe([this](bool enabled) {
        _musicSource->mute(!enabled);
        _soundSource->mute(!enabled);
    }));
    Engine::Ref<MData> data = co_await Managers::ResolveAsync<MData>();
    LifetimeDisposables.Add(data->SoundEnabled.Subscribe([this](bool enabled) {
        SoundEnabled.Value(enabled);
        MusicEnabled.Value(enabled);
    }));
}

void MSound::PlaySound(Configs::SoundTypes soundType) {
    const auto entry = _soundsConfig->sounds.find(soundType);
    if (entry == _soundsConfig->sounds.end()) {
        Engine::Debug::LogErrorFormat("[SoundManager]: {0} sound is missing", Engine::Enums::Name(soundType));
        return;
    }
    // A single argument of entry type picks the private overload, which handles an entry that has
    // no clip.
    PlaySound(entry->second);
}

void MSound::PlaySound(const Engine::AudioClip& clip, float volume) {
    if (SoundEnabled.Value()) _soundSource->PlayOneShot(clip, volume);
}

void MSound::PlaySound(const Configs::AudioClipParameters& soundClip) {
    if (!soundClip.clip) {
        Engine::Debug::LogError("[SoundManager]: sound audio clip is missing");
        return;
    }
    if (SoundEnabled.Value()) _soundSource->PlayOneShot(*soundClip.clip, soundClip.volume);
}

void MSound::PlayMusic(Configs::MusicTypes musicType) {
    const auto entry = _soundsConfig->music.find(musicType);
    if (entry == _soundsConfig->music.end()) {
        Engine::Debug::LogErrorFormat("[SoundManager]: {0} music is missing", Engine::Enums::Name(musicType));
        return;
    }
    PlayMusic(entry->second);
}

void MSound::PlayMusic(const Configs::AudioClipParameters& musicClip) {
    if (!musicClip.clip) {
        Engine::Debug::LogError("[SoundManager]: music audio clip is missing");
        return;
    }
    // Clip, volume and looping are set only when the clip changes. This happens even while music
    // is off, so the source is prepared but stays unstarted until a PlayMusic call made with music
    // on.
    if (_musicSource->clip() != musicClip.clip) {
        _musicSource->clip(musicClip.clip);
        _musicSource->volume(musicClip.volume);
        _musicSource->loop(true);
    }
    if (MusicEnabled.Value()) _musicSource->Play();
}

// Pause and resume act on the source directly and do not consult MusicEnabled.
void MSound::PauseMusic() {
    _musicSource->Pause();
}

void MSound::ResumeMusic() {
    _musicSource->UnPause();
}

} // namespace Quarvin::Ostrand::AppManagers
