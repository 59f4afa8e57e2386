#pragma once
// A sound held in memory in the mixing format: interleaved stereo floats at 44100 Hz, whatever
// the file held. Clips are shared assets: the loader hands out ownership, components keep
// Ref<AudioClip>. A clip that goes away is first stopped on the audio device.
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip final : public Object {
    ENGINE_TYPE(AudioClip, Object)
public:
    static constexpr int MixFrequency = 44100;
    static constexpr int MixChannels = 2;

    ~AudioClip() override;

    // Reads a WAV file and converts it; throws AssetError "<path>: <reason>" when it cannot.
    static std::unique_ptr<AudioClip> LoadWav(const std::string& path);
    // A clip from interleaved samples already in the mixing format.
    static std::unique_ptr<AudioClip> Create(std::string name, std::vector<float> samples);

    // Sample frames (one value per channel each).
    int samples() const { return static_cast<int>(_data.size() / MixChannels); }
    int channels() const { return MixChannels; }
    int frequency() const { return MixFrequency; }
    // Seconds.
    float length() const { return static_cast<float>(samples()) / MixFrequency; }
    // Interleaved stereo samples.
    const std::vector<float>& Data() const { return _data; }

    AudioClip() = default;

private:
    std::vector<float> _data;
};

} // namespace Engine
