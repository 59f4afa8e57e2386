#pragma once
// A hot stream without replay: subscribers hear what is emitted after they subscribed. After
// OnError or OnCompleted it is over, and a later subscriber hears that ending at once.
// Destroying the subject ends its subscriptions without a call.
#include "engine/rx/Observable.h"
#include "engine/rx/detail/Hub.h"

namespace Engine {

template <class T> class Subject : public Observable<T> {
public:
    Subject() : Observable<T>(std::make_shared<Detail::Hub<T>>("Subject subscriber")) {}
    ~Subject() { Detail::Hub<T>::CloseOwned(std::static_pointer_cast<Detail::Hub<T>>(this->_source)); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { GetHub().Emit(value); }
    void OnError(std::exception_ptr error) { GetHub().Fail(std::move(error)); }
    void OnCompleted() { GetHub().Complete(); }
    bool HasObservers() const { return GetHub().HasSubscribers(); }

private:
    Detail::Hub<T>& GetHub() const { return static_cast<Detail::Hub<T>&>(*this->_source); }
};

} // namespace Engine
