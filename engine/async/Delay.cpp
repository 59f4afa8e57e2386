/*
 * Maps the public waits to awaitable objects: those for time, frames and loop phases become a
 * FrameWait around a WaitPlan, and WaitUntil becomes a ConditionWait around its predicate.
 */
#include "engine/async/Delay.h"

namespace Engine {

Detail::FrameWait Delay(double seconds, TimeBase base, CancellationToken token) {
    return Detail::FrameWait(Detail::WaitPlan::AfterSeconds(seconds, base), std::move(token));
}

// Lets a caller pass a token without naming a time base.
Detail::FrameWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, TimeBase::Game, std::move(token));
}

Detail::FrameWait DelayFrames(int frames, CancellationToken token) {
    return Detail::FrameWait(Detail::WaitPlan::AfterFrames(frames), std::move(token));
}

Detail::ConditionWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return Detail::ConditionWait(std::move(predicate), std::move(token));
}

// Being const, the operator copies Token, so the same object can be awaited again.
Detail::FrameWait NextFrame::operator co_await() const {
    return DelayFrames(1, Token);
}

Detail::FrameWait WaitForEndOfFrame::operator co_await() const {
    return Detail::FrameWait(Detail::WaitPlan::AtEndOfFrame(), Token);
}

Detail::FrameWait WaitForFixedUpdate::operator co_await() const {
    return Detail::FrameWait(Detail::WaitPlan::AtFixedStep(), Token);
}

} // namespace Engine
