#pragma once
// The registry of managers: the registered managers by the class they register under, the newest
// registered manager, and the catalogue of the managers created and not yet destroyed (in the
// order the engine created them). Managers are awaited by their exact class:
// - a waiter for a registered manager completes at once, without suspending;
// - otherwise it resumes inside the RegisterManager call that brings a manager of exactly that
//   class (also inside nested registrations made by other resumed waiters), or after timeOut
//   seconds of real time (time scale and pauses do not hold it) with null and two error lines.
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Fwd.h"
#include "framework/ecs/Singleton.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Selvane::Common::ManagersCore {

class ManagersContainer final : public Tarnix::Utilities::Singleton<ManagersContainer> {
    ENGINE_TYPE(ManagersContainer, Tarnix::Utilities::Singleton<ManagersContainer>)
public:
    static constexpr float DEFAULT_TIMEOUT = 30;

    ManagersContainer() = default;

    // ---- Registration under T; a null manager throws ArgumentNullException("manager").
    // A second manager under T is refused with an error; the registered one stays.
    template <class T> void RegisterManager(T* manager) {
        if (!manager) throw Engine::ArgumentNullException("manager");
        Register(T::StaticType(), *manager);
    }
    // Removes the entry under T when it is this manager; another manager's entry stays.
    template <class T> void UnregisterManager(T* manager) {
        if (!manager) throw Engine::ArgumentNullException("manager");
        Unregister(T::StaticType(), *manager);
    }

    // ---- Look-ups
    // The manager registered under T, or null; at once and silently.
    template <class T> T* Resolve() const {
        auto it = _registeredManagers.find(&T::StaticType());
        return it == _registeredManagers.end() ? nullptr : static_cast<T*>(it->second.TryGet());
    }
    // The manager of class T, awaited for up to timeOut real seconds; null after the time-out.
    template <class T> Engine::Task<Engine::Ref<T>> ResolveAsync(float timeOut) {
        Engine::Ref<Manager<>> manager = co_await ResolveAsync(T::StaticType(), timeOut);
        co_return manager.template As<T>();
    }

    // ---- Catalogue (runtime classes, no duplicates)
    void AddManagerToCatalog(const Engine::TypeInfo& managerType);
    void RemoveManagerFromCatalog(const Engine::TypeInfo& managerType);
    // Awaits each catalogued class in catalogue order (each with the default time-out).
    Engine::Task<> AllManagersRegistrationAwaiter();

private:
    struct Waiter;
    class WaiterScope;

    void Register(const Engine::TypeInfo& key, Manager<>& manager);
    void Unregister(const Engine::TypeInfo& key, Manager<>& manager);
    Engine::Task<Engine::Ref<Manager<>>> ResolveAsync(const Engine::TypeInfo& managerType, float timeOut);
    void TimeOut(const std::shared_ptr<Waiter>& waiter, const std::string& stackTrace);

    std::unordered_map<const Engine::TypeInfo*, Engine::Ref<Manager<>>> _registeredManagers;
    Engine::ReactiveProperty<Engine::Ref<Manager<>>> _newRegisteredManager;
    std::vector<const Engine::TypeInfo*> _catalogedManagersTypes;
    std::vector<std::shared_ptr<Waiter>> _waiters; // in the order they began to wait
};

} // namespace Selvane::Common::ManagersCore

#include "framework/common/Manager.h"
