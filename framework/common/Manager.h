#pragma once
// The base of every manager: one behaviour per service on the game scene, derived from
// Manager<T> with T the manager class itself (MGame : Manager<MGame>). Manager<> is the
// non-generic base the registry keeps. The life cycle, driven by the engine's hooks:
//   creation -> the runtime class enters the catalogue;
//   enable   -> ManagerInitialization starts; when it completes the manager registers under T
//               (a step that awaits nothing registers inside the enable hook);
//   disable  -> the manager leaves the registry, LifetimeDisposables is cleared, OnManagerDisable;
//               a step still running runs on but no longer registers;
//   destruction -> the class leaves the catalogue.
// A manager destroyed while its step waits never resumes it. A step that fails is logged as an
// unhandled error and registers nothing. The engine's hooks belong to the base: a manager class
// that declares one is reported when it is constructed.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "framework/common/Fwd.h"
#include "framework/common/ManagersContainer.h"
#include "framework/ecs/ProhibitedHooks.h"

namespace Selvane::Common::ManagersCore {

template <> class Manager<void> : public Engine::Behaviour {
    ENGINE_TYPE(Manager<>, Engine::Behaviour)
public:
    Manager() = default;
};

template <class T> class Manager : public Manager<> {
    ENGINE_TYPE(Manager<T>, Manager<>)
protected:
    Manager() {
        Tarnix::Utilities::ReportProhibitedHooks(
            T::StaticType(), Tarnix::Utilities::LifeCycleHooks,
            "[Manager]: Prohibited method declared! Manager = {0}; methodName = {1}");
    }

    // Holds the wait for the start-up step and the manager's own subscriptions while it is enabled.
    Engine::CompositeDisposable LifetimeDisposables;

    // The manager's asynchronous start-up, run at every enable; the base completes at once.
    virtual Engine::Task<> ManagerInitialization() { co_return; }
    // Runs on disable, after the manager has left the registry and its subscriptions are gone.
    virtual void OnManagerDisable() {}

    // Registers now instead of when the step completes (an info line when T is taken already).
    void ForceRegistration() {
        _skipRegistrationOnEnable = true;
        ManagersContainer* registry = ManagersContainer::Instance();
        if (!registry) return;
        if (registry->Resolve<T>()) {
            Engine::Debug::Log(
                Engine::Format("[Manager]: Manager {0} is already registered.", T::StaticType().fullName));
            return;
        }
        registry->RegisterManager<T>(Self());
    }
    // Keeps the manager out of the registry until its next enable (called from inside the step).
    void AbortRegistration() {
        _skipRegistrationOnEnable = true;
        LifetimeDisposables.Clear();
        if (ManagersContainer* registry = ManagersContainer::Instance())
            registry->UnregisterManager<T>(Self());
    }

    void Awake() final {
        if (ManagersContainer* registry = ManagersContainer::Instance())
            registry->AddManagerToCatalog(GetType());
    }
    void Start() final {}
    void OnEnable() final {
        _skipRegistrationOnEnable = false;
        Engine::Disposable waiting([] {});
        LifetimeDisposables.Add(waiting);
        RegisterWhenInitialized(waiting).Forget();
    }
    void OnDisable() final {
        if (ManagersContainer* registry = ManagersContainer::Instance())
            registry->UnregisterManager<T>(Self());
        LifetimeDisposables.Clear();
        OnManagerDisable();
    }
    void OnDestroy() final {
        if (ManagersContainer* registry = ManagersContainer::Instance())
            registry->RemoveManagerFromCatalog(GetType());
    }

private:
    T* Self() { return static_cast<T*>(this); }
    // Started by the enable hook, so owned by this manager: it stops if the manager is destroyed.
    Engine::Task<> RegisterWhenInitialized(Engine::Disposable waiting) {
        co_await ManagerInitialization();
        if (waiting.IsDisposed() || _skipRegistrationOnEnable) co_return;
        if (ManagersContainer* registry = ManagersContainer::Instance()) registry->RegisterManager<T>(Self());
    }

    bool _skipRegistrationOnEnable = false;
};

} // namespace Selvane::Common::ManagersCore
