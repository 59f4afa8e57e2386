/*
 * Reads the time since boot from the kernel, through a slot whose clock can be replaced.
 */
#include "engine/services/BootClock.h"

#include "engine/services/detail/ServiceSlot.h"

#include <ctime>

namespace Engine {

std::int64_t SystemBootClock::ElapsedRealtimeMs() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Widened before multiplying, so a narrow time_t cannot overflow. 12 s and 345678901 ns give
    // 12000 + 345 = 12345; the rest of a millisecond is cut off.
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

namespace BootTime {

namespace {
ServiceDetail::Slot<BootClock, SystemBootClock>& Slot() {
    static ServiceDetail::Slot<BootClock, SystemBootClock> slot;
    return slot;
}
} // namespace

std::int64_t ElapsedRealtimeMs() {
    return Slot().Get().ElapsedRealtimeMs();
}

void Install(std::shared_ptr<BootClock> clock) {
    Slot().Install(std::move(clock));
}

} // namespace BootTime

} // namespace Engine
