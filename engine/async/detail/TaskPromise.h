#pragma once
// The inside of Task: its promise, the wrapper every await of a task body goes through, and the
// await of another task.
#include "engine/async/Fwd.h"
#include "engine/async/detail/Wait.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"

#include <chrono>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine::Detail {

class TaskWaitBase;

// The part of a task's promise that does not depend on its result.
class PromiseBase {
public:
    // Takes the owner: the behaviour whose hook is running, or the owner of the task whose body
    // is creating this one.
    PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // ---- Coroutine interface
    auto initial_suspend() noexcept { return StartAwaiter{*this}; }
    auto final_suspend() noexcept { return FinalAwaiter{*this}; }
    void unhandled_exception();
    template <class A> auto await_transform(A&& awaitable);

    // ---- Owner: an owned task whose owner is gone runs no more of its body.
    Object* LiveOwner() const { return _owned && !_ownerLost ? _owner.TryGet() : nullptr; }
    bool OwnerGone() const { return _owned && (_ownerLost || !_owner); }
    void LoseOwner() { _ownerLost = true; }
    void ThrowIfOwnerGone() const {
        if (OwnerGone()) throw OperationCanceledException();
    }

    // ---- Which task body is running (nested tasks take their owner from it).
    void EnterBody();
    void LeaveBody();
    bool InBody() const { return _inBody; }

    // ---- Outcome
    bool IsFaulted() const { return _error && !_canceled; }
    bool IsCanceled() const { return _canceled; }
    // Rethrows the task's error, which counts as seen.
    void RethrowIfFailed();
    // Logs an error that nobody awaited or read.
    void ReportUnobserved();

    // ---- Who goes on when the task ends
    TaskWaitBase* Awaiter() const { return _awaiter; }
    void Awaiter(TaskWaitBase* awaiter) { _awaiter = awaiter; }
    // Forget: the frame frees itself when the task ends.
    void Detach() { _detached = true; }
    // Destroys the frame (this promise with it); a coroutine still awaiting the task resumes with
    // BrokenPromiseException.
    void Destroy() noexcept;
    // The source of `waiting`'s wait will never complete: frees the forgotten task at the root of
    // the chain of tasks awaiting one another, if there is one.
    static void Abandon(PromiseBase* waiting);

protected:
    std::coroutine_handle<> _self;

private:
    struct StartAwaiter {
        PromiseBase& promise;
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise.EnterBody(); }
    };
    struct FinalAwaiter {
        PromiseBase& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { promise.Finish(); }
        void await_resume() const noexcept {}
    };
    void Finish() noexcept;

    Ref<Object> _owner;
    bool _owned = false;
    bool _ownerLost = false;
    PromiseBase* _outer = nullptr;               // the body that was running when this one entered
    const ObjectControl* _hookAtEntry = nullptr; // the running hook's owner when this body entered
    bool _inBody = false;
    std::exception_ptr _error;
    bool _canceled = false;
    bool _observed = false;
    bool _detached = false;
    TaskWaitBase* _awaiter = nullptr;
};

// Every await in a task body goes through this: it keeps track of the running body and, once the
// task's owner is gone, turns the resumption into an OperationCanceledException.
template <class Inner> class Guarded {
public:
    template <class Make>
    Guarded(Make&& make, PromiseBase& promise) : _inner(std::forward<Make>(make)()), _promise(promise) {}

    bool await_ready() { return _promise.OwnerGone() || _inner.await_ready(); }
    template <class P> decltype(auto) await_suspend(std::coroutine_handle<P> coroutine) {
        if constexpr (std::is_base_of_v<Wait, std::remove_cvref_t<Inner>>) _inner.Watch(_promise);
        _promise.LeaveBody();
        try {
            return _inner.await_suspend(coroutine);
        } catch (...) {
            _promise.EnterBody(); // the body goes on with the error
            throw;
        }
    }
    decltype(auto) await_resume() {
        _promise.EnterBody();
        _promise.ThrowIfOwnerGone();
        return _inner.await_resume();
    }

private:
    Inner _inner;
    PromiseBase& _promise;
};

template <class A> decltype(auto) GetAwaiter(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); })
        return operator co_await(std::forward<A>(awaitable));
    else
        return std::forward<A>(awaitable);
}

template <class T> struct IsDuration : std::false_type {};
template <class Rep, class Period> struct IsDuration<std::chrono::duration<Rep, Period>> : std::true_type {};

template <class A> auto PromiseBase::await_transform(A&& awaitable) {
    if constexpr (IsDuration<std::remove_cvref_t<A>>::value) {
        // A time span waits that long on game time.
        const double seconds = std::chrono::duration<double>(awaitable).count();
        return Guarded<FrameWait>(
            [&] { return FrameWait(WaitPlan::AfterSeconds(seconds, TimeBase::Game), {}); }, *this);
    } else {
        using Inner = decltype(GetAwaiter(std::forward<A>(awaitable)));
        return Guarded<Inner>([&]() -> Inner { return GetAwaiter(std::forward<A>(awaitable)); }, *this);
    }
}

template <class T> class TaskPromise final : public PromiseBase {
public:
    Task<T> get_return_object();
    void return_value(T value) { _value.emplace(std::move(value)); }
    T& Value() {
        RethrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <> class TaskPromise<void> final : public PromiseBase {
public:
    Task<void> get_return_object();
    void return_void() {}
    void Value() { RethrowIfFailed(); }
};

// The await of a task, whatever its result: the link that the awaited promise keeps to it.
class TaskWaitBase : public Wait {
public:
    // The awaited task's frame is going before it ended: the await throws BrokenPromiseException.
    void TaskDestroyed();

protected:
    explicit TaskWaitBase(PromiseBase& awaited) : Wait({}), _awaited(&awaited) {}
    ~TaskWaitBase() { Detach(); }
    // Becomes the awaited task's one awaiter.
    void Listen() {
        if (_awaited->Awaiter())
            throw InvalidOperationException("A task can be awaited by one coroutine at a time");
        _awaited->Awaiter(this);
    }

private:
    void Detach() noexcept final {
        PromiseBase* awaited = std::exchange(_awaited, nullptr);
        if (awaited && awaited->Awaiter() == this) awaited->Awaiter(nullptr);
    }
    PromiseBase* _awaited; // null once this await no longer listens to the task
};

// The await of a task: resumes inside the call that ends it. `Move` hands the result over.
template <class T, bool Move> class TaskWait final : public TaskWaitBase {
public:
    using Handle = std::coroutine_handle<TaskPromise<T>>;
    using Result = std::conditional_t<Move, T, std::add_lvalue_reference_t<T>>;

    explicit TaskWait(Handle task) : TaskWaitBase(task.promise()), _task(task) {}

    bool await_ready() const { return _task.done(); }
    void await_suspend(std::coroutine_handle<> coroutine) {
        Listen();
        Suspend(coroutine);
    }
    Result await_resume() {
        RethrowIfEnded(); // a broken promise among others: the task is gone then
        if constexpr (std::is_void_v<T>)
            _task.promise().Value();
        else if constexpr (Move)
            return std::move(_task.promise().Value());
        else
            return _task.promise().Value();
    }

private:
    Handle _task;
};

} // namespace Engine::Detail
