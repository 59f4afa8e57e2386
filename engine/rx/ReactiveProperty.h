#pragma once
// A value that tells when it changes. A new subscriber hears the current value at once, inside
// Subscribe; afterwards subscribers hear only changes (a set to an equal value, by operator==,
// notifies nobody), except through SetValueAndForceNotify. Handle values (Ref<T>) compare like
// engine objects: a destroyed object's handle equals null.
//
// A handler may set the same property again: the nested set reaches every subscriber, and the
// rest of the outer notification is dropped, so nobody hears an older value after a newer one
// and everyone's last value is the current one.
//
// Cost: a subscribe and a notified set each copy the value once (the handlers hear that copy, so
// that one of them may set the property while the others run); an unchanged set copies nothing.
// That is free for numbers, handles and small records. A string or container property allocates
// on every notified set: keep such properties off per-frame paths (set them when the text really
// changes, not every frame).
//
// ReadOnlyReactiveProperty<T> (also IReadOnlyReactiveProperty<T>) is the view to hand out: it
// reads and subscribes only. A copy of a view shares the property; it outlives it safely (its
// subscriptions end when the property is destroyed, without a call).
#include "engine/rx/Observable.h"
#include "engine/rx/detail/Hub.h"

#include <utility>

namespace Engine {

namespace Detail {
template <class T> class PropertyHub final : public Hub<T> {
public:
    explicit PropertyHub(T value) : Hub<T>("ReactiveProperty subscriber"), _value(std::move(value)) {}
    Disposable Subscribe(Handlers<T> handlers) override {
        auto node = this->Add(std::move(handlers));
        const T current = _value; // a copy: the handler may set the property while it runs
        this->Replay(*node, current);
        return Disposable(node);
    }
    const T& Value() const { return _value; }
    void Assign(T value) {
        _value = std::move(value);
        if (!this->HasSubscribers()) return;
        const T current = _value;
        this->EmitLatest(current);
    }

private:
    T _value;
};
} // namespace Detail

template <class T> class ReadOnlyReactiveProperty : public Observable<T> {
public:
    const T& Value() const { return GetHub().Value(); }

protected:
    explicit ReadOnlyReactiveProperty(T value)
        : Observable<T>(std::make_shared<Detail::PropertyHub<T>>(std::move(value))) {}
    Detail::PropertyHub<T>& GetHub() const { return static_cast<Detail::PropertyHub<T>&>(*this->_source); }
};

template <class T> class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : ReadOnlyReactiveProperty<T>(T{}) {}
    explicit ReactiveProperty(T value) : ReadOnlyReactiveProperty<T>(std::move(value)) {}
    ~ReactiveProperty() {
        Detail::Hub<T>::CloseOwned(std::static_pointer_cast<Detail::Hub<T>>(this->_source));
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    using ReadOnlyReactiveProperty<T>::Value;
    // Stores the value and notifies, unless it equals the current one.
    void Value(T value) {
        auto& hub = this->GetHub();
        if (hub.Value() == value) return;
        hub.Assign(std::move(value));
    }
    // Stores the value and notifies every subscriber even when it is unchanged.
    void SetValueAndForceNotify(T value) { this->GetHub().Assign(std::move(value)); }
};

} // namespace Engine
