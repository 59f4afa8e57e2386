#pragma once
// The info side of the info/system framework. An info is a data behaviour that info systems
// process; it registers under the class T named by its base (BaseInfo<T>), not its runtime class.
//   creation -> the registry is cached, then OnCreate;
//   enable   -> OnInfoEnable runs; when it completes the info joins the end of T's list and
//               NewInfoAdded is raised (inside the enable hook when it completes at once);
//   disable  -> LifetimeDisposables is cleared (a pending join and the registrations systems
//               deferred on the info are dropped), then the info leaves T's list and InfoRemoved
//               is raised, if it joined in this enable cycle.
// A failed OnInfoEnable is logged; the info does not join and tries again at its next enable.
// With no registry (after shut-down) an info never joins. The engine's hooks belong to the base:
// a declaration of one of them in class T is reported when an info is constructed (T is
// examined, not the runtime class).
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "framework/common/InfoLinkedList.h"
#include "framework/common/InfoSystemsFwd.h"
#include "framework/common/Infos.h"
#include "framework/ecs/ProhibitedHooks.h"

#include <array>
#include <optional>
#include <string_view>

namespace Selvane::Common::InfoSystems::InfoImplementation {

// The engine hooks that infos and info systems leave to their bases (the late frame is free).
inline constexpr std::array<std::string_view, 7> ProhibitedInfoHooks = {
    "Start", "Awake", "OnEnable", "OnDisable", "OnDestroy", "Update", "FixedUpdate"};

template <> class BaseInfoCore<void> : public Engine::Behaviour {
    ENGINE_TYPE(BaseInfoCore<>, Engine::Behaviour)
public:
    // The info's own subscriptions and the registrations that systems defer on it.
    Engine::CompositeDisposable LifetimeDisposables;

protected:
    BaseInfoCore() = default;
};

template <class T> class BaseInfoCore : public BaseInfoCore<> {
    ENGINE_TYPE(BaseInfoCore<T>, BaseInfoCore<>)
public:
    // The infos registered under T (an empty list when the registry is gone).
    static SystemImplementation::InfoLinkedList<T> GetAllInfos() {
        static const SystemImplementation::InfoNodes none;
        SystemImplementation::Infos* registry = SystemImplementation::Infos::Instance();
        return SystemImplementation::InfoLinkedList<T>(registry ? registry->GetInfosOfType(T::StaticType())
                                                                : none);
    }

protected:
    BaseInfoCore() {
        Tarnix::Utilities::ReportProhibitedHooks(
            T::StaticType(), ProhibitedInfoHooks,
            "[BaseInfo]: Prohibited method declared! BaseInfo = {0}; methodName = {1}");
    }

    // What the info must do before it may join; the default completes at once.
    virtual Engine::Task<> OnInfoEnable() { co_return; }
    // Runs once at creation, after the registry has been cached.
    virtual void OnCreate() {}

    void Awake() override {
        infos = Engine::Ref<SystemImplementation::Infos>(SystemImplementation::Infos::Instance());
        OnCreate();
    }
    void Start() override {}
    void OnEnable() override {
        Engine::Disposable joining([] {});
        LifetimeDisposables.Add(joining);
        JoinWhenEnabled(joining).Forget();
    }
    void OnDisable() override {
        LifetimeDisposables.Clear();
        SystemImplementation::Infos* registry = infos.TryGet();
        if (!registry || !_nodeInContainer) return;
        const SystemImplementation::InfoNodes::iterator node = *_nodeInContainer;
        _nodeInContainer.reset();
        registry->RemoveInfo<T>(Self(), node);
    }
    void OnDestroy() override {}

    Engine::Ref<SystemImplementation::Infos> infos;
    // The info's entry in the registry's list while it has joined.
    std::optional<SystemImplementation::InfoNodes::iterator> _nodeInContainer;

private:
    T& Self() { return static_cast<T&>(*this); }
    // Started by the enable hook, so it ends with the info. Joins unless the info was disabled
    // (the token disposed) while OnInfoEnable ran.
    Engine::Task<> JoinWhenEnabled(Engine::Disposable joining) {
        co_await OnInfoEnable();
        SystemImplementation::Infos* registry = infos.TryGet();
        if (joining.IsDisposed() || !registry) co_return;
        // The entry is kept before the join is announced: a listener may disable the info.
        registry->AddInfo<T>(Self(), _nodeInContainer.emplace());
    }
};

} // namespace Selvane::Common::InfoSystems::InfoImplementation
