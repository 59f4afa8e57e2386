#pragma once
// Short vibrations of the device: a duration and a strength (the vibrator's amplitude, 1 to 255).
// Desktops have no vibrator, so the default device only records what it was asked for, which is
// also what tests read.
#include <memory>
#include <vector>

namespace Engine {

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Vibrate(int durationMs, int amplitude) = 0;
};

class RecordingHaptics final : public HapticsDevice {
public:
    struct Pulse {
        int durationMs;
        int amplitude;
        bool operator==(const Pulse&) const = default;
    };
    void Vibrate(int durationMs, int amplitude) override { _pulses.push_back({durationMs, amplitude}); }
    const std::vector<Pulse>& Pulses() const { return _pulses; }
    void Clear() { _pulses.clear(); }

private:
    std::vector<Pulse> _pulses;
};

namespace Haptics {
// The installed device (a RecordingHaptics until another is installed).
HapticsDevice& Device();
// Null brings back a fresh recording device.
void Install(std::shared_ptr<HapticsDevice> device);
// One pulse on the installed device; a negative duration becomes 0, the amplitude is kept in 1..255.
void Vibrate(int durationMs, int amplitude);
} // namespace Haptics

} // namespace Engine
