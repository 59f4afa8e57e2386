#include "engine/rx/Disposable.h"

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/detail/Sink.h"

#include <utility>

namespace Engine {

namespace {
class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        auto action = std::exchange(_action, nullptr);
        if (!action) return;
        try {
            action();
        } catch (...) {
            Detail::ReportError("Disposable action", std::current_exception());
        }
    }
    bool IsDisposed() const override { return _disposed; }

private:
    std::function<void()> _action;
    bool _disposed = false;
};
} // namespace

Disposable::Disposable(std::function<void()> onDispose)
    : _state(std::make_shared<ActionDisposable>(std::move(onDispose))) {}

void Disposable::Dispose() const {
    if (_state) _state->Dispose();
}

bool Disposable::IsDisposed() const {
    return !_state || _state->IsDisposed();
}

Disposable Disposable::AddTo(CompositeDisposable& owner) const {
    owner.Add(*this);
    return *this;
}

Disposable Disposable::AddTo(Object& owner) const {
    // The listener stays with the object until it goes; a subscription disposed earlier leaves
    // only this small handle behind.
    owner.OnDestroyed().Add([held = *this] {
        const Disposable subscription = held; // the listener list may drop `held` meanwhile
        subscription.Dispose();
    });
    return *this;
}

} // namespace Engine
