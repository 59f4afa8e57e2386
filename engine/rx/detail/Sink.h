#pragma once
// The building blocks behind Observable: the handlers of one subscription, the interface every
// stream implements, and the sink that delivers to one subscriber under the notification rules.
#include "engine/rx/Disposable.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine::Detail {

template <class T> struct Handlers {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError; // may be empty: the error is logged
    std::function<void()> onCompleted;               // may be empty
};

// What an Observable<T> shares: subscribing hands the handlers to the stream.
template <class T> class Source {
public:
    virtual ~Source() = default;
    virtual Disposable Subscribe(Handlers<T> handlers) = 0;
};

// Logs an exception that escaped a handler, through the engine's guard.
void ReportError(const char* where, const std::exception_ptr& error);

// One subscriber. Once ended (disposed, completed, failed or orphaned) it delivers nothing more;
// its handlers are released at once, or when the call that is running them returns, so that a
// handler may end its own subscription.
template <class T> class Sink : public IDisposable {
public:
    Sink(Handlers<T> handlers, const char* where) : _handlers(std::move(handlers)), _where(where) {}

    void Next(const T& value) {
        if (_ended) return;
        ++_calls;
        Call([&] { _handlers.onNext(value); });
        LeaveCall();
    }
    void Error(const std::exception_ptr& error) {
        if (!Stop()) return;
        ++_calls;
        if (_handlers.onError)
            Call([&] { _handlers.onError(error); });
        else
            ReportError(_where, error);
        LeaveCall();
    }
    void Completed() {
        if (!Stop()) return;
        ++_calls;
        if (_handlers.onCompleted) Call([&] { _handlers.onCompleted(); });
        LeaveCall();
    }
    void Dispose() final {
        if (Stop() && _calls == 0) Release();
    }
    bool IsDisposed() const final { return _ended; }
    // Ends without detaching: the stream itself is going away.
    void Orphan() {
        if (_ended) return;
        _ended = true;
        if (_calls == 0) Release();
    }

protected:
    // Unlinks from the stream; called once, when the sink ends.
    virtual void Detach() {}

private:
    bool Stop() {
        if (_ended) return false;
        _ended = true;
        Detach();
        return true;
    }
    template <class F> void Call(F&& f) {
        try {
            f();
        } catch (...) {
            ReportError(_where, std::current_exception());
        }
    }
    void LeaveCall() {
        if (--_calls == 0 && _ended) Release();
    }
    void Release() {
        // Moved out first: a captured object's destructor may reach this sink again.
        Handlers<T> released = std::exchange(_handlers, {});
    }

    Handlers<T> _handlers;
    const char* _where;
    int _calls = 0;
    bool _ended = false;
};

} // namespace Engine::Detail
