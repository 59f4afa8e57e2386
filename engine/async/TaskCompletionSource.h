#pragma once
// A task completed by hand: the code that decides holds the source, the code that waits awaits
// it (`co_await source`) or a task of it (`source.Task()`).
// - SetResult, SetException and SetCanceled complete it once; a second completion throws
//   InvalidOperationException (the Try forms return false instead).
// - Awaiting coroutines resume synchronously inside the completing call, in the order in which
//   they began to wait; each gets a copy of the result, or the error rethrown.
// - Copies share one completion. When the last copy goes uncompleted, forgotten tasks still
//   waiting on it are freed without resuming.
#include "engine/async/Task.h"
#include "engine/async/detail/Wait.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

namespace Detail {

template <class T> class SourceState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsSet() const { return _value || _error; }
    bool TrySetValue(Stored value) {
        if (IsSet()) return false;
        _value.emplace(std::move(value));
        ResumeAll();
        return true;
    }
    bool TrySetError(std::exception_ptr error) {
        if (IsSet()) return false;
        _error = std::move(error);
        ResumeAll();
        return true;
    }
    T Result() const {
        if (_error) std::rethrow_exception(_error);
        if constexpr (!std::is_void_v<T>) return *_value;
    }
    void Add(Wait& wait) { _waiters.push_back(&wait); }
    void Remove(Wait& wait) {
        _waiters.erase(std::remove(_waiters.begin(), _waiters.end(), &wait), _waiters.end());
    }
    // No copy of the source is left to complete it.
    void Abandon() {
        while (!_waiters.empty())
            TakeFirst()->Abandon();
    }

private:
    // One at a time: a resumed coroutine may stop other waits on this source.
    void ResumeAll() {
        while (!_waiters.empty())
            TakeFirst()->Complete();
    }
    Wait* TakeFirst() {
        Wait* first = _waiters.front();
        _waiters.erase(_waiters.begin());
        return first;
    }
    std::optional<Stored> _value;
    std::exception_ptr _error;
    std::vector<Wait*> _waiters; // in the order they began to wait
};

template <class T> class SourceWait final : public Wait {
public:
    explicit SourceWait(std::shared_ptr<SourceState<T>> state) : Wait({}), _state(std::move(state)) {}
    ~SourceWait() { Detach(); }
    bool await_ready() const { return _state->IsSet(); }
    void await_suspend(std::coroutine_handle<> coroutine) {
        _state->Add(*this);
        Suspend(coroutine);
    }
    T await_resume() const {
        RethrowIfEnded();
        return _state->Result();
    }

private:
    void Detach() noexcept override { _state->Remove(*this); }
    std::shared_ptr<SourceState<T>> _state;
};

// What the copies of one source share; its end means nobody can complete the source any more.
template <class T> struct SourceProducer {
    std::shared_ptr<SourceState<T>> state = std::make_shared<SourceState<T>>();
    SourceProducer() = default;
    SourceProducer(const SourceProducer&) = delete;
    SourceProducer& operator=(const SourceProducer&) = delete;
    ~SourceProducer() {
        if (!state->IsSet()) state->Abandon();
    }
};

template <class T, class... Args>
concept ResultArguments = (std::is_void_v<T> ? sizeof...(Args) == 0 : std::is_constructible_v<T, Args...>);

} // namespace Detail

template <class T> class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Detail::SourceProducer<T>>()) {}

    // ---- Completing: the waiters resume inside these calls.
    template <class... Args>
    requires Detail::ResultArguments<T, Args...>
    void SetResult(Args&&... value) { Require(TrySetResult(std::forward<Args>(value)...)); }
    void SetException(std::exception_ptr error) { Require(TrySetException(std::move(error))); }
    void SetCanceled() { Require(TrySetCanceled()); }
    template <class... Args>
    requires Detail::ResultArguments<T, Args...>
    bool TrySetResult(Args&&... value) {
        return State()->TrySetValue(typename Detail::SourceState<T>::Stored(std::forward<Args>(value)...));
    }
    bool TrySetException(std::exception_ptr error) { return State()->TrySetError(std::move(error)); }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

    // ---- Waiting
    bool IsCompleted() const { return State()->IsSet(); }
    // A new task that ends when the source is completed.
    Engine::Task<T> Task() const { return Await(State()); }
    Detail::SourceWait<T> operator co_await() const { return Detail::SourceWait<T>(State()); }

private:
    static Engine::Task<T> Await(std::shared_ptr<Detail::SourceState<T>> state) {
        co_return co_await Detail::SourceWait<T>(std::move(state));
    }
    static void Require(bool completedNow) {
        if (!completedNow) throw InvalidOperationException("The task has already completed");
    }
    // A copy of the state, held by each call: a resumed waiter may drop the last source.
    std::shared_ptr<Detail::SourceState<T>> State() const { return _producer->state; }

    std::shared_ptr<Detail::SourceProducer<T>> _producer;
};

} // namespace Engine
