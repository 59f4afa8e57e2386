#pragma once
// A device for tests: it mixes its voices into memory on the engine's clock, so a test that
// advances the manual clock by one second finds one second of sound, with no audio hardware and
// no waiting. Mixing adds the voices' samples times their volumes, without clipping.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class RecordingAudioDevice final : public AudioDevice {
public:
    // Mixes on Runtime::Current()'s real-time clock, from now on.
    RecordingAudioDevice();
    ~RecordingAudioDevice() override;

    struct Start {
        std::string clip;
        float volume;
        bool loop;
    };
    // Every voice started, in order.
    const std::vector<Start>& Starts() const { return _starts; }
    // Everything mixed so far: interleaved stereo at the mixing rate, from the device's creation.
    const std::vector<float>& Output() const { return _output; }
    // The largest absolute sample between two times, in seconds since the device was made.
    float Peak(double fromSeconds, double toSeconds) const;
    // Voices that are playing (paused ones included).
    int PlayingCount() const { return static_cast<int>(_voices.size()); }

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void Forget(const AudioClip& clip) override;

private:
    struct Playing {
        const AudioClip* clip;
        std::size_t frame;
        float volume;
        bool loop;
        bool paused;
    };
    // Mixes up to the clock's present, so that a change takes effect at the moment it is made.
    void CatchUp();

    Runtime& _runtime;
    Listeners::Id _hook;
    double _origin;
    std::vector<float> _output;
    std::vector<Start> _starts;
    std::map<Voice, Playing> _voices;
};

} // namespace Engine
