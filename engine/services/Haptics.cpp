/*
 * Forwards pulses to one process-wide device slot, cleaning the numbers on the way.
 */
#include "engine/services/Haptics.h"

#include "engine/services/detail/ServiceSlot.h"

#include <algorithm>

namespace Engine::Haptics {

namespace {
ServiceDetail::Slot<HapticsDevice, RecordingHaptics>& Slot() {
    static ServiceDetail::Slot<HapticsDevice, RecordingHaptics> slot;
    return slot;
}
} // namespace

HapticsDevice& Device() {
    return Slot().Get();
}

void Install(std::shared_ptr<HapticsDevice> device) {
    Slot().Install(std::move(device));
}

void Vibrate(int durationMs, int amplitude) {
    // A request of (-5, 300) reaches the device as (0, 255); calling Device().Vibrate directly
    // skips this clamping.
    Device().Vibrate(std::max(0, durationMs), std::clamp(amplitude, 1, 255));
}

} // namespace Engine::Haptics
