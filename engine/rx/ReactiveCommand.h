#pragma once
// An event that carries a value (or none: ReactiveCommand<>). Every Execute reaches every
// subscriber, also with a value equal to the last one; nothing is replayed to a later subscriber.
// Destroying the command ends its subscriptions without a call.
#include "engine/rx/Observable.h"
#include "engine/rx/detail/Hub.h"

#include <concepts>

namespace Engine {

template <class T> class ReactiveCommand : public Observable<T> {
public:
    ReactiveCommand() : Observable<T>(std::make_shared<Detail::Hub<T>>("ReactiveCommand subscriber")) {}
    ~ReactiveCommand() {
        Detail::Hub<T>::CloseOwned(std::static_pointer_cast<Detail::Hub<T>>(this->_source));
    }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    // Notifies every current subscriber, in subscription order.
    void Execute(const T& value) { GetHub().Emit(value); }
    void Execute() requires std::same_as<T, Unit> { GetHub().Emit(Unit{}); }

private:
    Detail::Hub<T>& GetHub() const { return static_cast<Detail::Hub<T>&>(*this->_source); }
};

} // namespace Engine
