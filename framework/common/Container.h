#pragma once
// The registry of module contracts: at most one per concrete class. Modules register their
// contract when enabled and keep the handle; others look contracts up or await them:
// - Resolve<T> finds the contract registered under exactly class T;
// - ResolveAsync<T> is cold: on each subscription it gives the contract registered under exactly
//   T at once, or else waits for the first contract registered later whose class is T or derives
//   from it (delivered inside that Register call); then it completes;
// - ResolveStream<T> does the same without completing: every later match follows.
// Main thread only; every emission is synchronous.
#include "engine/core/Exceptions.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "framework/common/Contract.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Selvane::Common::Modules {

class Container final {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Registers the contract under its own concrete class and announces it. A second contract of
    // that class, or this contract again, throws InvalidOperationException and changes nothing; a
    // null one throws ArgumentNullException("contract"). Disposing the handle removes whatever
    // contract is then registered under that class.
    Engine::Disposable Register(const std::shared_ptr<Contract<>>& contract);

    // The contract registered under exactly class T, or null.
    template <class T> std::shared_ptr<T> Resolve() const {
        const auto found = _contracts.find(typeid(T));
        return found == _contracts.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    // One contract of class T (see the top of the file), then completion.
    template <class T> Engine::Observable<std::shared_ptr<T>> ResolveAsync() { return Watch<T>(true); }
    // Every contract of class T (see the top of the file); never completes.
    template <class T> Engine::Observable<std::shared_ptr<T>> ResolveStream() { return Watch<T>(false); }

    // Forgets every registration; waiting subscribers go on waiting for later ones.
    void Dispose() { _contracts.clear(); }

private:
    template <class T> Engine::Observable<std::shared_ptr<T>> Watch(bool completeOnFirst) {
        using Observer = Engine::Observer<std::shared_ptr<T>>;
        return Engine::Observable<std::shared_ptr<T>>::Create(
            [this, alive = std::weak_ptr<const void>(_lifetime), completeOnFirst](Observer observer) {
                if (alive.expired()) {
                    observer.OnCompleted();
                    return Engine::Disposable();
                }
                if (std::shared_ptr<T> registered = Resolve<T>()) {
                    observer.OnNext(registered);
                    if (completeOnFirst) {
                        observer.OnCompleted();
                        return Engine::Disposable();
                    }
                }
                return _newContract.Subscribe(
                    [observer, completeOnFirst](const std::shared_ptr<Contract<>>& contract) {
                        std::shared_ptr<T> match = std::dynamic_pointer_cast<T>(contract);
                        if (!match) return;
                        observer.OnNext(match);
                        if (completeOnFirst) observer.OnCompleted();
                    });
            });
    }

    std::unordered_map<std::type_index, std::shared_ptr<Contract<>>> _contracts;
    Engine::Subject<std::shared_ptr<Contract<>>> _newContract;
    // Lets streams made by this container tell that it is gone.
    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

} // namespace Selvane::Common::Modules
