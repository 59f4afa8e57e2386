#pragma once
// Awaitable time spans for task bodies: co_await TimeSpanExtension::GetAwaiter(500ms) waits that
// long on game time (the time scale holds it), resuming on the main loop in a later frame.
#include "engine/async/Delay.h"

#include <chrono>

namespace Tarnix::Extensions {

class TimeSpanExtension {
public:
    template <class Rep, class Period>
    static Engine::Detail::FrameWait GetAwaiter(std::chrono::duration<Rep, Period> timeSpan) {
        return Engine::Delay(timeSpan);
    }
};

} // namespace Tarnix::Extensions
