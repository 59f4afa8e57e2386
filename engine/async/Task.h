#pragma once
// Task and Task<T>: coroutines on the main loop (Task reads Task<> in C++).
//     Task<MWorld*> ResolveWorld() { co_await Delay(0.5); co_return world; }
// - The body runs at once, inside the call that creates the task, until its first real
//   suspension; awaiting a completed task goes on without suspending.
// - The awaiting coroutine resumes synchronously inside the call that completes what it awaited
//   (a SetResult, a timer, a frame step). The task's error is rethrown to it.
// - A task owns its frame and is move-only. Destroying a pending task destroys its frame (its
//   locals unwind, it never resumes) and fails the coroutine awaiting it, if any, with
//   BrokenPromiseException; Forget() lets it run on and frees it when it ends (after handing its
//   result to the coroutine awaiting it).
// - A task created while a behaviour's engine hook runs, or inside the body of a task owned by a
//   behaviour, is owned by that behaviour: once the behaviour is destroyed, no more of the body
//   runs. The pending await throws OperationCanceledException instead (so the locals unwind) and
//   the task ends cancelled: at the destruction for this module's waits, tasks and completion
//   sources, when they resume for other awaitables.
// - Inside a task body, `co_await 500ms` waits that long on game time.
#include "engine/async/Fwd.h"
#include "engine/async/detail/TaskPromise.h"

#include <coroutine>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T> class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    // An empty task; awaiting it throws InvalidOperationException.
    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    // A task that has already succeeded.
    static Task CompletedTask() requires std::is_void_v<T> { co_return; }
    template <class U>
    requires(!std::is_void_v<T>) static Task FromResult(U value) { co_return T(std::move(value)); }

    // Ended: succeeded, failed or cancelled.
    bool IsCompleted() const { return _handle && _handle.done(); }
    // Ended with an error other than a cancellation.
    bool IsFaulted() const { return IsCompleted() && _handle.promise().IsFaulted(); }
    bool IsCanceled() const { return IsCompleted() && _handle.promise().IsCanceled(); }
    // The result of an ended task; rethrows its error; InvalidOperationException while it runs.
    std::add_lvalue_reference_t<T> Result() {
        if (!IsCompleted()) throw InvalidOperationException("The task has not completed");
        return _handle.promise().Value();
    }

    // Lets the task run on by itself. An error that ends it is logged with its type and text and
    // goes no further; a cancellation logs nothing.
    void Forget() {
        auto handle = std::exchange(_handle, {});
        if (!handle) return;
        if (!handle.done()) return handle.promise().Detach();
        handle.promise().ReportUnobserved();
        handle.destroy();
    }

    // Awaiting an lvalue task yields a reference to its result; an rvalue task hands it over.
    auto operator co_await() & { return Detail::TaskWait<T, false>(Awaited()); }
    auto operator co_await() && { return Detail::TaskWait<T, true>(Awaited()); }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> Awaited() const {
        if (!_handle) throw InvalidOperationException("Awaiting an empty task");
        return _handle;
    }
    void Release() {
        auto handle = std::exchange(_handle, {});
        if (!handle) return;
        // A body that drops its own task is still running: it goes on detached.
        if (handle.promise().InBody()) return handle.promise().Detach();
        if (handle.done()) handle.promise().ReportUnobserved();
        handle.promise().Destroy();
    }

    std::coroutine_handle<promise_type> _handle;
};

namespace Detail {
template <class T> Task<T> TaskPromise<T>::get_return_object() {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    _self = handle;
    return Task<T>(handle);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    _self = handle;
    return Task<void>(handle);
}
} // namespace Detail

} // namespace Engine
