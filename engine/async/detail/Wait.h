#pragma once
// What the module's waits stand on: a one-shot callback on the frame loop that can be cancelled
// and that learns when the engine discards it unrun (shut-down), and the base of every wait that
// a task can be cancelled out of.
#include "engine/async/Cancellation.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine::Detail {

class PromiseBase;
struct CallSlot;

// What a wait waits for.
struct WaitPlan {
    enum class Kind { Seconds, Frames, EndOfFrame, FixedStep };
    Kind What = Kind::Frames;
    TimeBase Base = TimeBase::Game;
    double Seconds = 0;
    int Frames = 1;

    static WaitPlan AfterSeconds(double seconds, TimeBase base) { return {Kind::Seconds, base, seconds, 1}; }
    static WaitPlan AfterFrames(int frames) { return {Kind::Frames, TimeBase::Game, 0, frames}; }
    static WaitPlan AtEndOfFrame() { return {Kind::EndOfFrame, TimeBase::Game, 0, 1}; }
    static WaitPlan AtFixedStep() { return {Kind::FixedStep, TimeBase::Game, 0, 1}; }
};

// A callback waiting on the frame loop; cancelling it, or letting it go, keeps it from running.
class PendingCall {
public:
    PendingCall() = default;
    PendingCall(std::shared_ptr<CallSlot> slot, TimerHandle timer);
    PendingCall(PendingCall&& other) noexcept = default;
    PendingCall& operator=(PendingCall&& other) noexcept; // cancels the call it replaces
    ~PendingCall() { Cancel(); }
    void Cancel() noexcept;

private:
    std::shared_ptr<CallSlot> _slot;
    TimerHandle _timer;
};

// Runs `fire` once the wait is over: seconds and frames in the Timers phase (never in the frame
// the wait began), the end of the frame in EndOfFrame, the next fixed step after its fixed updates.
// Runs `drop` instead if the engine discards the call unrun.
PendingCall Schedule(const WaitPlan& plan, std::function<void()> fire, std::function<void()> drop);

// One suspended await of the module's own waits. It resumes its coroutine at most once: when its
// source completes, when its token is cancelled, or when the behaviour owning the awaiting task is
// destroyed (the last two make the await throw OperationCanceledException). A source that will
// never complete abandons it: a forgotten task stuck on it is freed without resuming.
class Wait {
public:
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // The task whose body awaits this; set before suspending (other coroutine types leave it null).
    void Watch(PromiseBase& promise) { _promise = &promise; }
    PromiseBase* Awaiting() const { return _promise; }

    // ---- Called by the source; the coroutine may be gone when these return.
    void Complete();                     // resumes the coroutine
    void Fail(std::exception_ptr error); // resumes it; the await throws the error
    void Abandon();                      // never resumes it; frees a forgotten task stuck on it

protected:
    explicit Wait(CancellationToken token) : _token(std::move(token)) {}
    // Waits move only before they are awaited (to be handed to the body that awaits them).
    Wait(Wait&& other) noexcept : _token(std::move(other._token)) {}
    ~Wait() { Disarm(); }
    // For await_ready: true when the token is already cancelled, and the await will throw.
    bool CanceledBefore();
    // Call once the source is armed: listens to the token and to the owner.
    void Suspend(std::coroutine_handle<> coroutine);
    // Rethrows a cancellation or a failure of the source.
    void RethrowIfEnded() const {
        if (_error) std::rethrow_exception(_error);
    }
    // Stops listening to the source; idempotent.
    virtual void Detach() noexcept = 0;

private:
    void Cancel();
    void Disarm() noexcept;

    CancellationToken _token;
    CancellationRegistration _registration;
    PromiseBase* _promise = nullptr;
    Ref<Object> _owner;
    Listeners::Id _ownerListener = 0;
    std::coroutine_handle<> _coroutine;
    std::exception_ptr _error;
};

// The await of a WaitPlan: delays, frame counts, the end of the frame, the next fixed step.
class FrameWait final : public Wait {
public:
    FrameWait(WaitPlan plan, CancellationToken token) : Wait(std::move(token)), _plan(plan) {}
    bool await_ready() { return CanceledBefore(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const { RethrowIfEnded(); }

private:
    void Detach() noexcept override { _call.Cancel(); }
    WaitPlan _plan;
    PendingCall _call;
};

// The await of a condition, polled in the Timers phase of each frame.
class ConditionWait final : public Wait {
public:
    ConditionWait(std::function<bool()> predicate, CancellationToken token)
        : Wait(std::move(token)), _predicate(std::move(predicate)) {}
    bool await_ready() { return CanceledBefore() || _predicate(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const { RethrowIfEnded(); }

private:
    void Poll();
    void PollNextFrame();
    void Detach() noexcept override { _call.Cancel(); }
    std::function<bool()> _predicate;
    PendingCall _call;
};

} // namespace Engine::Detail
