#pragma once
// Frame-stepped routines: coroutines that a behaviour runs and that co_yield what they wait for.
//     Routine Blink(Ref<Label> label) { for (;;) { co_yield WaitForSeconds{0.3}; label->Toggle(); } }
//     RoutineHandle blink = Routines::Start(*this, Blink(label));
// Yields: nullptr or NextFrame{} (the next frame), WaitForSeconds{s} (game time, at least one
// frame even for 0), WaitFrames{n} (n frames, at least one), WaitForEndOfFrame{},
// WaitForFixedUpdate{}, and another Routine, which runs to its end (its first step at once)
// before this one goes on. A routine never co_awaits, and ignores a token given to a yield (stop
// the routine instead).
// Rules: Start runs the first step before it returns. A routine stops when it ends, when it is
// stopped, when its behaviour's object is deactivated and when the behaviour is destroyed (at the
// end of the frame for a deferred Destroy; not when the behaviour is merely disabled). Stopping destroys its
// frame, so its locals unwind, and it never steps again. An exception escaping a step is logged and ends the
// routine.
#include "engine/async/Delay.h"
#include "engine/async/Fwd.h"
#include "engine/async/detail/Wait.h"
#include "engine/core/Fwd.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {
class RoutineRunner;
} // namespace Detail
namespace Routines {
void Stop(const RoutineHandle& handle);
} // namespace Routines

struct WaitForSeconds {
    double Seconds = 0;
};

struct WaitFrames {
    int Frames = 1;
};

// A routine's frame; move-only, destroyed with it. Nothing runs until Routines::Start.
class Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class Detail::RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

class Routine::promise_type {
public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) { return Yield(Detail::WaitPlan::AfterFrames(1)); }
    std::suspend_always yield_value(const NextFrame&) { return Yield(Detail::WaitPlan::AfterFrames(1)); }
    std::suspend_always yield_value(WaitForSeconds wait) {
        return Yield(Detail::WaitPlan::AfterSeconds(wait.Seconds, TimeBase::Game));
    }
    std::suspend_always yield_value(WaitFrames wait) {
        return Yield(Detail::WaitPlan::AfterFrames(wait.Frames));
    }
    std::suspend_always yield_value(const WaitForEndOfFrame&) {
        return Yield(Detail::WaitPlan::AtEndOfFrame());
    }
    std::suspend_always yield_value(const WaitForFixedUpdate&) {
        return Yield(Detail::WaitPlan::AtFixedStep());
    }
    std::suspend_always yield_value(Routine nested) {
        _nested = std::move(nested);
        return {};
    }
    // Routines wait through co_yield only.
    template <class A> void await_transform(A&&) = delete;

private:
    friend class Detail::RoutineRunner;
    std::suspend_always Yield(Detail::WaitPlan plan) {
        _wait = plan;
        return {};
    }
    std::optional<Detail::WaitPlan> _wait; // what the last step yielded: a wait, or else _nested
    Routine _nested;
    std::exception_ptr _error;
};

// Names a started routine; copies name the same one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineRunner> runner) : _runner(std::move(runner)) {}
    // True until the routine ends or is stopped.
    bool IsRunning() const { return !_runner.expired(); }

private:
    friend void Routines::Stop(const RoutineHandle& handle);
    std::weak_ptr<Detail::RoutineRunner> _runner;
};

namespace Routines {
// Runs the routine on `owner`, its first step at once. Throws InvalidOperationException when the
// owner's object is inactive or the owner is destroyed, ArgumentNullException for an empty routine.
RoutineHandle Start(Behaviour& owner, Routine routine);
// Stops the routine before its next step; a routine that has ended is left alone.
void Stop(const RoutineHandle& handle);
// Stops every routine running on `owner`.
void StopAll(Behaviour& owner);
} // namespace Routines

} // namespace Engine
