#pragma once
// Waits for task bodies, all resumed on the main loop.
// - Seconds run on game time (scaled: time scale 0 holds them) unless TimeBase::Real is asked
//   for; real-time waits ignore the time scale.
// - No wait resumes inside the call that starts it: seconds and frame counts resume on a later
//   frame, even for 0. Only WaitUntil with a condition that already holds goes on at once.
// - Each wait takes an optional token: cancelled before or during the wait, the await throws
//   OperationCanceledException (during the wait: inside the Cancel call).
// NextFrame, WaitForEndOfFrame and WaitForFixedUpdate are also routine yields (Routine.h).
#include "engine/async/Cancellation.h"
#include "engine/async/Fwd.h"
#include "engine/async/detail/Wait.h"

#include <chrono>
#include <functional>

namespace Engine {

// Resumes once `seconds` have passed on the time base, in the Timers phase of a later frame.
Detail::FrameWait Delay(double seconds, TimeBase base = TimeBase::Game, CancellationToken token = {});
Detail::FrameWait Delay(double seconds, CancellationToken token);
template <class Rep, class Period>
Detail::FrameWait Delay(std::chrono::duration<Rep, Period> span, TimeBase base = TimeBase::Game,
                        CancellationToken token = {}) {
    return Delay(std::chrono::duration<double>(span).count(), base, std::move(token));
}
// Resumes `frames` frames later (at least one), in the Timers phase.
Detail::FrameWait DelayFrames(int frames, CancellationToken token = {});
// Goes on at once when the predicate holds, otherwise resumes in the Timers phase of the first
// frame where it does. A predicate that throws rethrows in the awaiting body.
Detail::ConditionWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

// Resumes in the Timers phase of the next frame.
struct NextFrame {
    NextFrame() = default;
    explicit NextFrame(CancellationToken token) : Token(std::move(token)) {}
    Detail::FrameWait operator co_await() const;
    CancellationToken Token;
};

// Resumes at the end of this frame (after late update and deferred destruction), or of the next
// frame once this one's end has passed.
struct WaitForEndOfFrame {
    WaitForEndOfFrame() = default;
    explicit WaitForEndOfFrame(CancellationToken token) : Token(std::move(token)) {}
    Detail::FrameWait operator co_await() const;
    CancellationToken Token;
};

// Resumes after the fixed updates of the next fixed step.
struct WaitForFixedUpdate {
    WaitForFixedUpdate() = default;
    explicit WaitForFixedUpdate(CancellationToken token) : Token(std::move(token)) {}
    Detail::FrameWait operator co_await() const;
    CancellationToken Token;
};

} // namespace Engine
