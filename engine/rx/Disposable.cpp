#include "engine/rx/Disposable.h"

#include "engine/core/Object.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/detail/Sink.h"

#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
// What the copies of one handle share: the thing that ends, and the objects it is tied to.
struct DisposableState {
    struct Tie {
        Ref<Object> owner;
        Listeners::Id listener;
    };
    std::shared_ptr<IDisposable> target;
    std::vector<Tie> ties;

    // Takes the destruction listeners back from the objects that still exist.
    void Untie() {
        for (const Tie& tie : std::exchange(ties, {}))
            if (Object* owner = tie.owner.TryGet()) owner->OnDestroyed().Remove(tie.listener);
    }
};
} // namespace Detail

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
    : Disposable(std::make_shared<ActionDisposable>(std::move(onDispose))) {}

Disposable::Disposable(std::shared_ptr<IDisposable> target)
    : _state(target
                 ? std::make_shared<Detail::DisposableState>(Detail::DisposableState{std::move(target), {}})
                 : nullptr) {}

void Disposable::Dispose() const {
    if (!_state) return;
    const std::shared_ptr<Detail::DisposableState> state =
        _state; // an object's listener may hold the last copy
    state->Untie();
    state->target->Dispose();
}

bool Disposable::IsDisposed() const {
    return !_state || _state->target->IsDisposed();
}

Disposable Disposable::AddTo(CompositeDisposable& owner) const {
    owner.Add(*this);
    return *this;
}

Disposable Disposable::AddTo(Object& owner) const {
    if (IsDisposed()) return *this;
    const Listeners::Id listener = owner.OnDestroyed().Add([held = *this] {
        const Disposable subscription = held; // the listener list drops `held` as it is untied
        subscription.Dispose();
    });
    _state->ties.push_back({Ref<Object>(&owner), listener});
    return *this;
}

} // namespace Engine
