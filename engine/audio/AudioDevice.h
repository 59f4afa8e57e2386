#pragma once
// Where audio sources send their sounds. One device at a time is current: it becomes current
// when made and stops being so when destroyed. The game opens SdlMixerDevice (SDL_mixer, on
// SDL's dummy driver when headless); tests make a RecordingAudioDevice, which mixes on the
// manual clock. Without a device, sources play nothing.
//
// A voice is one playing clip. Voice ids are unique for the whole run, so an id from an earlier
// device simply reads as not playing.
#include "engine/audio/Fwd.h"

#include <cstdint>

namespace Engine {

class AudioDevice {
public:
    using Voice = std::uint64_t;

    // Throws InvalidOperationException when another device is current.
    AudioDevice();
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* Current();

    // Starts the clip from its beginning; returns 0 when no voice is free.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Volume from 0 (silent, still playing) to 1; ignored for voices that ended.
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;
    // Started and not yet ended or stopped; a paused voice still counts.
    virtual bool IsPlaying(Voice voice) const = 0;
    // Stops every voice of a clip that is going away.
    virtual void Forget(const AudioClip& clip) = 0;

protected:
    // A fresh id for a new voice.
    static Voice NextVoice();

private:
    static AudioDevice* _current;
};

} // namespace Engine
