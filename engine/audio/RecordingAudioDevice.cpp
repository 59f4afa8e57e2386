/*
 * Renders voices into a growing buffer whose length marks how far mixing has come. CatchUp does
 * all the mixing, both from a Render phase hook and before a voice is added, changed or removed,
 * so the old state covers the time up to the change and the new state the time after it.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RecordingAudioDevice::RecordingAudioDevice()
    : _runtime(Runtime::Current()), _origin(_runtime.Now(TimeBase::Real)) {
    // The hook captures this, so the destructor must remove it.
    _hook = _runtime.AddPhaseHook(FramePhase::Render, [this] { CatchUp(); });
}

RecordingAudioDevice::~RecordingAudioDevice() {
    _runtime.RemovePhaseHook(FramePhase::Render, _hook);
}

void RecordingAudioDevice::CatchUp() {
    const double elapsed = _runtime.Now(TimeBase::Real) - _origin;
    // The small addition keeps a product that rounds to just under a whole frame from losing that
    // frame; 0.5 seconds gives frame 22050.
    const auto target = static_cast<std::size_t>(std::floor(elapsed * AudioClip::MixFrequency + 1e-6));
    const std::size_t done = _output.size() / AudioClip::MixChannels;
    if (target <= done) return;
    // New frames start as silence, and each voice then adds itself on top.
    _output.resize(target * AudioClip::MixChannels, 0.0f);
    for (auto it = _voices.begin(); it != _voices.end();) {
        Playing& v = it->second;
        const std::vector<float>& data = v.clip->Data();
        const std::size_t length = data.size() / AudioClip::MixChannels;
        // An empty clip ends at once; its samples must not be indexed.
        bool ended = length == 0;
        // A paused voice skips the loop but keeps its place in the clip and stays in the map.
        for (std::size_t f = done; f < target && !ended && !v.paused; ++f) {
            for (int c = 0; c < AudioClip::MixChannels; ++c)
                _output[f * AudioClip::MixChannels + c] +=
                    data[v.frame * AudioClip::MixChannels + c] * v.volume;
            if (++v.frame < length) continue;
            // A looping 3-frame clip reads frames 0, 1, 2, 0 and so on; without loop the voice
            // ends after frame 2.
            v.frame = 0;
            ended = !v.loop;
        }
        it = ended ? _voices.erase(it) : std::next(it);
    }
}

float RecordingAudioDevice::Peak(double fromSeconds, double toSeconds) const {
    const auto frameAt = [this](double s) {
        // Gives a sample index, not a frame: 0.5 seconds is frame 22050, index 44100. Negative
        // times count as 0 and late ones stop at the end of the output.
        const auto f = static_cast<std::size_t>(std::max(0.0, s) * AudioClip::MixFrequency);
        return std::min(f * AudioClip::MixChannels, _output.size());
    };
    float peak = 0;
    for (std::size_t i = frameAt(fromSeconds); i < frameAt(toSeconds); ++i)
        peak = std::max(peak, std::abs(_output[i]));
    return peak;
}

AudioDevice::Voice RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    CatchUp();
    const Voice voice = NextVoice();
    _voices.emplace(voice, Playing{&clip, 0, volume, loop, false});
    _starts.push_back({clip.Name(), volume, loop});
    return voice;
}

void RecordingAudioDevice::SetVolume(Voice voice, float volume) {
    CatchUp();
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void RecordingAudioDevice::SetPaused(Voice voice, bool paused) {
    CatchUp();
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void RecordingAudioDevice::Stop(Voice voice) {
    CatchUp();
    _voices.erase(voice);
}

bool RecordingAudioDevice::IsPlaying(Voice voice) const {
    return _voices.contains(voice);
}

void RecordingAudioDevice::Forget(const AudioClip& clip) {
    // The last mix still reads the clip's samples, so the clip must be alive during this call.
    CatchUp();
    std::erase_if(_voices, [&](const auto& entry) { return entry.second.clip == &clip; });
}

} // namespace Engine
