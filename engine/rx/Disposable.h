#pragma once
// Subscriptions and other things that end. A Disposable is a copyable handle: copies share one
// state, so disposing any copy ends it for all, and dropping a handle ends nothing.
#include "engine/core/Fwd.h"
#include "engine/rx/Fwd.h"

#include <functional>
#include <memory>

namespace Engine {

// Anything that can be ended; game types implement it to be held by a Disposable.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Ends the thing; later calls do nothing.
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

namespace Detail {
struct DisposableState;
}

class Disposable {
public:
    // Nothing to end: reads as already disposed.
    Disposable() = default;
    // Runs onDispose once, on the first Dispose; what it throws is logged.
    explicit Disposable(std::function<void()> onDispose);
    explicit Disposable(std::shared_ptr<IDisposable> target);

    void Dispose() const; // idempotent
    bool IsDisposed() const;

    // ---- Lifetimes: both return this handle so that a subscription can be tied where it is made.
    // Adds to the set (disposed at once when the set already is).
    Disposable AddTo(CompositeDisposable& owner) const;
    // Disposes when the object (a component or a game object) is really destroyed. The object's
    // listener goes when the handle is disposed (through any copy); one that ends by itself (a
    // completed stream) keeps that small listener until then or until the object goes.
    Disposable AddTo(Object& owner) const;

    // Copies of one handle compare equal.
    friend bool operator==(const Disposable& a, const Disposable& b) { return a._state == b._state; }

private:
    std::shared_ptr<Detail::DisposableState> _state;
};

} // namespace Engine
