#pragma once
// The game's audio output through SDL_mixer, one mixer channel per voice. Headless runs open
// SDL's dummy driver, which takes the sound and plays it nowhere.
#include "engine/audio/AudioDevice.h"

#include <map>

struct Mix_Chunk;

namespace Engine {

class SdlMixerDevice final : public AudioDevice {
public:
    enum class Output { Speakers, Dummy };

    // Opens the mixer; check IsOpen(): a machine without sound logs one error and stays silent.
    explicit SdlMixerDevice(Output output);
    ~SdlMixerDevice() override;

    bool IsOpen() const { return _open; }
    // The driver SDL picked ("dummy" when headless), or "" when closed.
    const char* DriverName() const;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void Forget(const AudioClip& clip) override;

    static constexpr int ChannelCount = 32;

private:
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
        const AudioClip* clip;
    };
    // The voice's record while its channel still plays it, else null.
    const Playing* Find(Voice voice) const;
    void Release(std::map<Voice, Playing>::iterator it);

    bool _open = false;
    std::map<Voice, Playing> _voices;
};

} // namespace Engine
