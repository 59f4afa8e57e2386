#pragma once
// Awaiting a stream's first (matching) value from any C++20 coroutine:
//     int level = co_await FirstAsync(levelProperty, [](int l) { return l > 0; });
// The subscription is made when the coroutine reaches the co_await. A value delivered inside
// the subscribe call (a property's current value) that matches makes await_ready true and the
// coroutine goes on without suspending. Otherwise the coroutine resumes synchronously inside the
// emission that brings the first match, in the turn of its subscription.
// A stream error, a stream that completes without a match, or a predicate that throws rethrows
// in the coroutine. Destroying the suspended coroutine ends the subscription.
#include "engine/core/Exceptions.h"
#include "engine/rx/Observable.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

template <class T> class FirstAwaiter {
public:
    FirstAwaiter(Observable<T> source, std::function<bool(const T&)> predicate)
        : _source(std::move(source)), _predicate(std::move(predicate)) {}
    FirstAwaiter(FirstAwaiter&&) noexcept = default;
    FirstAwaiter& operator=(FirstAwaiter&&) = delete;
    ~FirstAwaiter() {
        if (_state) _state->subscription.Dispose();
    }

    bool await_ready() {
        _state = std::make_shared<State>();
        std::weak_ptr<State> weak = _state;
        Disposable subscription = _source.Subscribe(
            [weak, predicate = _predicate](const T& value) {
                auto state = weak.lock();
                if (!state || state->done) return;
                try {
                    if (predicate && !predicate(value)) return;
                    state->value.emplace(value);
                } catch (...) {
                    state->error = std::current_exception();
                }
                Finish(std::move(state));
            },
            [weak](std::exception_ptr error) { Fail(weak, std::move(error)); },
            [weak] {
                Fail(weak,
                     std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
            });
        if (_state->done) {
            subscription.Dispose();
            return true;
        }
        _state->subscription = subscription;
        return false;
    }
    void await_suspend(std::coroutine_handle<> waiting) { _state->waiting = waiting; }
    T await_resume() {
        if (_state->error) std::rethrow_exception(_state->error);
        return std::move(*_state->value);
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiting;
        Disposable subscription;
        bool done = false;
    };
    static void Fail(const std::weak_ptr<State>& weak, std::exception_ptr error) {
        auto state = weak.lock();
        if (!state || state->done) return;
        state->error = std::move(error);
        Finish(std::move(state));
    }
    // `state` is held by this call: the resumed coroutine may destroy the awaiter.
    static void Finish(std::shared_ptr<State> state) {
        state->done = true;
        state->subscription.Dispose();
        if (auto waiting = std::exchange(state->waiting, {})) waiting.resume();
    }

    Observable<T> _source;
    std::function<bool(const T&)> _predicate;
    std::shared_ptr<State> _state;
};

// The first value of any stream or publisher (anything with AsObservable()).
template <class Source> auto FirstAsync(const Source& source) {
    using T = typename decltype(source.AsObservable())::ValueType;
    return FirstAwaiter<T>(source.AsObservable(), nullptr);
}

// The first value that matches.
template <class Source, class Predicate> auto FirstAsync(const Source& source, Predicate predicate) {
    using T = typename decltype(source.AsObservable())::ValueType;
    return FirstAwaiter<T>(source.AsObservable(), std::function<bool(const T&)>(std::move(predicate)));
}

} // namespace Engine
