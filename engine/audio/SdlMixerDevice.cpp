/*
 * Plays clips through SDL_mixer without copying their samples: each voice owns a small chunk that
 * points into the clip's data. SDL_mixer picks the channel, and _voices maps voice ids to channel,
 * chunk and clip. A voice that ends by itself leaves its record behind until its channel is
 * reused, it is stopped, its clip is forgotten or the device closes. If opening fails, _open stays
 * false and Play returns 0.
 */
#include "engine/audio/SdlMixerDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int MixVolume(float volume) {
    // Scales to SDL_mixer's integer range, where the maximum is 128: 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlMixerDevice::SdlMixerDevice(Output output) {
    // SDL reads the driver hint when audio starts, so it must be set before SDL_InitSubSystem. The
    // override priority also beats the environment variable.
    if (output == Output::Dummy)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Debug::LogError(std::string("Audio: cannot start SDL audio (") + SDL_GetError() +
                        "); the game stays silent");
        return;
    }
    // Allowing no format changes makes SDL convert for the hardware if needed, so the mixer stays
    // in the clips' format and their raw samples can be played directly.
    if (Mix_OpenAudioDevice(AudioClip::MixFrequency, AUDIO_F32SYS, AudioClip::MixChannels, 1024, nullptr, 0) <
        0) {
        Debug::LogError(std::string("Audio: cannot open the mixer (") + Mix_GetError() +
                        "); the game stays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(ChannelCount);
    _open = true;
}

SdlMixerDevice::~SdlMixerDevice() {
    if (!_open) return;
    // Channels stop before their chunks are freed and the mixer closes.
    Mix_HaltChannel(-1);
    while (!_voices.empty())
        Release(_voices.begin());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlMixerDevice::DriverName() const {
    const char* name = _open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void SdlMixerDevice::Release(std::map<Voice, Playing>::iterator it) {
    // The chunk only borrows the samples, so this frees the wrapper and leaves the clip's data
    // intact.
    Mix_FreeChunk(it->second.chunk);
    _voices.erase(it);
}

AudioDevice::Voice SdlMixerDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (!_open || clip.Data().empty()) return 0;
    // The chunk type wants a mutable pointer, hence the const_cast.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<float*>(clip.Data().data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip.Data().size() * sizeof(float)));
    if (!chunk) return 0;
    // The first argument asks for any free channel; the last counts repeats, so -1 loops without
    // end and 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return 0;
    }
    // A channel only frees when its previous voice ended; that voice's chunk can go now.
    for (auto it = _voices.begin(); it != _voices.end();) {
        // Release erases the entry, so the next iterator is taken first.
        auto next = std::next(it);
        if (it->second.channel == channel) Release(it);
        it = next;
    }
    Mix_Volume(channel, MixVolume(volume));
    const Voice voice = NextVoice();
    _voices.emplace(voice, Playing{channel, chunk, &clip});
    return voice;
}

const SdlMixerDevice::Playing* SdlMixerDevice::Find(Voice voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return nullptr;
    const Playing& p = it->second;
    // A finished channel can still report its last chunk, so both tests are needed. A paused
    // channel counts as playing.
    return Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk ? &p : nullptr;
}

void SdlMixerDevice::SetVolume(Voice voice, float volume) {
    if (const Playing* p = Find(voice)) Mix_Volume(p->channel, MixVolume(volume));
}

void SdlMixerDevice::SetPaused(Voice voice, bool paused) {
    const Playing* p = Find(voice);
    if (!p) return;
    if (paused)
        Mix_Pause(p->channel);
    else
        Mix_Resume(p->channel);
}

void SdlMixerDevice::Stop(Voice voice) {
    if (const Playing* p = Find(voice)) Mix_HaltChannel(p->channel);
    auto it = _voices.find(voice);
    // Releases the record even when the voice had already ended and Find returned null.
    if (it != _voices.end()) Release(it);
}

bool SdlMixerDevice::IsPlaying(Voice voice) const {
    return Find(voice) != nullptr;
}

void SdlMixerDevice::Forget(const AudioClip& clip) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        auto next = std::next(it);
        if (it->second.clip == &clip) {
            // Halts only if the channel still holds this voice's chunk, so a later sound there is
            // left alone.
            if (Mix_GetChunk(it->second.channel) == it->second.chunk) Mix_HaltChannel(it->second.channel);
            Release(it);
        }
        it = next;
    }
}

} // namespace Engine
