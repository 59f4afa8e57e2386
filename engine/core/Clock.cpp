/*
 * Reads the monotonic steady clock as seconds, so setting the system time does not move it.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace Engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Engine
