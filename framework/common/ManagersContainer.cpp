#include "framework/common/ManagersContainer.h"

#include <algorithm>

ENGINE_REGISTER(Selvane::Common::ManagersCore::ManagersContainer);
ENGINE_REGISTER(Selvane::Common::ManagersCore::Manager<>);

namespace Selvane::Common::ManagersCore {

// One pending ResolveAsync. The registry's list holds it, and with it the only source of its
// result: if the registry goes first, the wait is let go and its caller never resumes.
struct ManagersContainer::Waiter {
    const Engine::TypeInfo* type;
    Engine::TaskCompletionSource<Engine::Ref<Manager<>>> source;
    Engine::TimerHandle timeout;
};

// Takes a wait off the list however the waiting body ends (resumed, cancelled or let go).
class ManagersContainer::WaiterScope {
public:
    WaiterScope(ManagersContainer& registry, const std::shared_ptr<Waiter>& waiter)
        : _registry(&registry), _waiter(waiter) {}
    WaiterScope(const WaiterScope&) = delete;
    WaiterScope& operator=(const WaiterScope&) = delete;
    ~WaiterScope() {
        std::shared_ptr<Waiter> waiter = _waiter.lock();
        if (!waiter) return;
        waiter->timeout.Cancel();
        if (ManagersContainer* registry = _registry.TryGet()) std::erase(registry->_waiters, waiter);
    }

private:
    Engine::Ref<ManagersContainer> _registry;
    std::weak_ptr<Waiter> _waiter;
};

void ManagersContainer::Register(const Engine::TypeInfo& key, Manager<>& manager) {
    if (_registeredManagers.contains(&key)) {
        Engine::Debug::LogError("[ManagersContainer]: Couldn't register manager " +
                                Engine::Format("{0} -> {1}! ", key.fullName, manager.gameObject().Name()) +
                                "Another instance of this manager is already registered.");
        return;
    }
    Engine::Ref<Manager<>> registered(&manager);
    _registeredManagers.emplace(&key, registered);
    _newRegisteredManager.Value(registered);
    // The value travels as an argument over a snapshot: resumed waiters may register more managers.
    const std::vector<std::shared_ptr<Waiter>> waiting = _waiters;
    for (const std::shared_ptr<Waiter>& waiter : waiting) {
        if (!registered) return;
        if (waiter->type != &registered->GetType()) continue;
        auto it = std::find(_waiters.begin(), _waiters.end(), waiter);
        if (it == _waiters.end()) continue;
        _waiters.erase(it);
        waiter->timeout.Cancel();
        waiter->source.TrySetResult(registered);
    }
}

void ManagersContainer::Unregister(const Engine::TypeInfo& key, Manager<>& manager) {
    auto it = _registeredManagers.find(&key);
    if (it == _registeredManagers.end()) return;
    // A refused duplicate that leaves must not take the registered manager with it.
    if (it->second && it->second.Get() != &manager) return;
    _registeredManagers.erase(it);
}

Engine::Task<Engine::Ref<Manager<>>> ManagersContainer::ResolveAsync(const Engine::TypeInfo& managerType,
                                                                     float timeOut) {
    if (auto it = _registeredManagers.find(&managerType); it != _registeredManagers.end())
        co_return it->second;
    Engine::Ref<Manager<>> newest = _newRegisteredManager.Value();
    if (newest && &newest->GetType() == &managerType) co_return newest;

    // Still the caller's stack (the body has not suspended yet), named only if the wait times out.
    const Engine::Debug::CallStack caller = Engine::Debug::CallStack::Capture();

    auto waiter = std::make_shared<Waiter>(Waiter{&managerType, {}, {}});
    Engine::Task<Engine::Ref<Manager<>>> resolved = waiter->source.Task();
    _waiters.push_back(waiter);
    WaiterScope scope(*this, waiter);
    waiter->timeout = Engine::Runtime::Current().After(
        Engine::TimeBase::Real, timeOut,
        [registry = Engine::Ref<ManagersContainer>(this), weak = std::weak_ptr<Waiter>(waiter), caller] {
            std::shared_ptr<Waiter> timedOut = weak.lock();
            if (timedOut && registry) registry->TimeOut(timedOut, caller.Text());
        });
    waiter.reset();
    co_return co_await std::move(resolved);
}

void ManagersContainer::TimeOut(const std::shared_ptr<Waiter>& waiter, const std::string& stackTrace) {
    std::erase(_waiters, waiter);
    Engine::Debug::LogError(
        Engine::Format("[ManagersContainer]: Awaiting for {0} Manager timed out!", waiter->type->fullName));
    Engine::Debug::LogError("StackTrace: " + stackTrace);
    waiter->source.TrySetResult(nullptr);
}

void ManagersContainer::AddManagerToCatalog(const Engine::TypeInfo& managerType) {
    if (std::find(_catalogedManagersTypes.begin(), _catalogedManagersTypes.end(), &managerType) !=
        _catalogedManagersTypes.end()) {
        Engine::Debug::LogError(Engine::Format("[ManagersContainer]: Couldn't add {0} manager to catalog ",
                                               managerType.fullName) +
                                "Another instance of this manager is already added.");
        return;
    }
    _catalogedManagersTypes.push_back(&managerType);
}

void ManagersContainer::RemoveManagerFromCatalog(const Engine::TypeInfo& managerType) {
    std::erase(_catalogedManagersTypes, &managerType);
}

Engine::Task<> ManagersContainer::AllManagersRegistrationAwaiter() {
    Engine::Ref<ManagersContainer> self(this);
    // A copy: the catalogue may change while the walk waits.
    const std::vector<const Engine::TypeInfo*> catalogue = _catalogedManagersTypes;
    for (const Engine::TypeInfo* type : catalogue) {
        if (!self) co_return;
        co_await self->ResolveAsync(*type, DEFAULT_TIMEOUT);
    }
}

} // namespace Selvane::Common::ManagersCore
