/*
 * Puts one-shot callbacks on the frame loop and ends suspended waits from them. Schedule splits a
 * call between two holders of one CallSlot: the engine's callback keeps a CallTrigger, the wait a
 * PendingCall. Whichever acts first clears pending, so at most one of fire and drop runs. A wait
 * arms its source, then calls Suspend; Complete, Fail, Cancel or Abandon ends it and stops its
 * listening before the coroutine goes on or is freed.
 */
#include "engine/async/detail/Wait.h"

#include "engine/async/detail/TaskPromise.h"
#include "engine/core/Exceptions.h"

#include <algorithm>

namespace Engine::Detail {

struct CallSlot {
    std::function<void()> fire;
    std::function<void()> drop;
    bool pending = true;
};

namespace {
// Held only by the engine's copy of the callback: if that copy goes unrun, the wait learns that
// it never will run.
class CallTrigger {
public:
    explicit CallTrigger(std::shared_ptr<CallSlot> slot) : _slot(std::move(slot)) {}
    CallTrigger(const CallTrigger&) = delete;
    CallTrigger& operator=(const CallTrigger&) = delete;
    ~CallTrigger() {
        if (!_slot->pending) return;
        _slot->pending = false;
        // Moved out first because drop may destroy the wait, whose PendingCall then clears this
        // slot while the function is still running.
        std::function<void()> drop = std::move(_slot->drop);
        _slot->fire = nullptr;
        if (drop) Runtime::Guard("a dropped wait", drop);
    }
    void Fire() {
        if (!_slot->pending) return;
        _slot->pending = false;
        std::function<void()> fire = std::move(_slot->fire); // the wait may go while it runs
        _slot->drop = nullptr;
        fire();
    }

private:
    std::shared_ptr<CallSlot> _slot;
};
} // namespace

PendingCall::PendingCall(std::shared_ptr<CallSlot> slot, TimerHandle timer)
    : _slot(std::move(slot)), _timer(std::move(timer)) {}

PendingCall& PendingCall::operator=(PendingCall&& other) noexcept {
    if (this == &other) return *this;
    Cancel();
    _slot = std::move(other._slot);
    _timer = std::move(other._timer);
    return *this;
}

void PendingCall::Cancel() noexcept {
    _timer.Cancel();
    if (!_slot) return;
    _slot->pending = false;
    _slot->fire = nullptr;
    _slot->drop = nullptr;
    _slot.reset();
}

PendingCall Schedule(const WaitPlan& plan, std::function<void()> fire, std::function<void()> drop) {
    Runtime& runtime = Runtime::Current();
    auto slot = std::make_shared<CallSlot>(CallSlot{std::move(fire), std::move(drop)});
    // The shared_ptr makes the lambda copyable although CallTrigger is not, and drop is considered
    // only once the last copy is gone.
    auto call = [trigger = std::make_shared<CallTrigger>(slot)] { trigger->Fire(); };
    TimerHandle timer;
    switch (plan.What) {
    case WaitPlan::Kind::Seconds:
        timer = runtime.After(plan.Base, plan.Seconds, std::move(call));
        break;
    case WaitPlan::Kind::Frames:
        // Counts below 1 become 1: at frame 100, Frames 0 and 1 both give 101, Frames 3 gives 103.
        runtime.Schedule(FramePhase::Timers, std::move(call),
                         static_cast<int>(runtime.FrameCount()) + std::max(plan.Frames, 1));
        break;
    case WaitPlan::Kind::EndOfFrame:
        runtime.Schedule(FramePhase::EndOfFrame, std::move(call));
        break;
    case WaitPlan::Kind::FixedStep:
        runtime.Schedule(FramePhase::FixedUpdate, std::move(call));
        break;
    }
    return PendingCall(std::move(slot), std::move(timer));
}

// ---------------------------------------------------------------- Wait

bool Wait::CanceledBefore() {
    if (!_token.IsCancellationRequested()) return false;
    _error = std::make_exception_ptr(OperationCanceledException());
    return true;
}

void Wait::Suspend(std::coroutine_handle<> coroutine) {
    _coroutine = coroutine;
    _registration = _token.Register([this] { Cancel(); });
    Object* owner = _promise ? _promise->LiveOwner() : nullptr;
    if (!owner) return;
    _owner = Ref<Object>(owner);
    _ownerListener = owner->OnDestroyed().Add([this] {
        // Set before Cancel resumes the body: its later awaits then find the owner gone and throw
        // at once, even if it catches this cancellation.
        _promise->LoseOwner();
        Cancel();
    });
}

void Wait::Complete() {
    Disarm();
    Detach();
    // Comes last, as the resumed coroutine may destroy this wait; taking the handle out makes a
    // second call resume nothing.
    if (auto coroutine = std::exchange(_coroutine, {})) coroutine.resume();
}

void Wait::Fail(std::exception_ptr error) {
    _error = std::move(error);
    Complete();
}

void Wait::Cancel() {
    Fail(std::make_exception_ptr(OperationCanceledException()));
}

void Wait::Abandon() {
    Disarm();
    Detach();
    _coroutine = {};
    // Comes last because it may destroy the frame that holds this wait; with no task watching,
    // _promise is null and nothing is freed.
    PromiseBase::Abandon(_promise);
}

void Wait::Disarm() noexcept {
    _registration.Dispose();
    if (Object* owner = _owner.TryGet()) owner->OnDestroyed().Remove(_ownerListener);
    _owner = nullptr;
}

// ---------------------------------------------------------------- frame waits

void FrameWait::await_suspend(std::coroutine_handle<> coroutine) {
    _call = Schedule(
        _plan, [this] { Complete(); }, [this] { Abandon(); });
    Suspend(coroutine);
}

void ConditionWait::await_suspend(std::coroutine_handle<> coroutine) {
    PollNextFrame();
    Suspend(coroutine);
}

void ConditionWait::PollNextFrame() {
    _call = Schedule(
        WaitPlan::AfterFrames(1), [this] { Poll(); }, [this] { Abandon(); });
}

void ConditionWait::Poll() {
    try {
        // Replacing _call inside its own callback works because Fire has already moved the
        // function out of the slot. An error from the predicate ends the wait and reaches the
        // awaiting coroutine.
        if (!_predicate()) return PollNextFrame();
    } catch (...) {
        return Fail(std::current_exception());
    }
    Complete();
}

} // namespace Engine::Detail
