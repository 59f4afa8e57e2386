#pragma once
// The cores of the info systems. An info system processes every live info of up to five info
// classes T0..T4 (their registration classes). BaseSystemCore<> is the non-generic core;
// BaseSystemCore<T0, ..., Tk> adds class Tk to the core of T0..Tk-1. Per enable cycle:
//   creation -> prohibited hooks reported; the marker interfaces read (ISystemWithUpdate,
//               ISystemWithFixedUpdate, ISystemWithLateUpdate, in that order) and the matching
//               update-provider ticks subscribed; OnCreate; the registry cached;
//   enable   -> not initialised; OnSystemEnable starts (not awaited); the registry's list of each
//               class is walked, T0 first; the announcements are subscribed (after T0's walk);
//               initialised once OnSystemEnable completes (at once for the default);
//   disable  -> OnSystemDisable, then LifetimeDisposables cleared; the flag keeps its value.
// An info of class Tk whose object is active is handed to OnInfoRegistered(Tk&) when it is walked
// or announced, if the system is initialised; otherwise the delivery waits for the flag to rise,
// tied to the info's LifetimeDisposables (an info disabled meanwhile is never delivered) and to the
// enable cycle (a system enabled again before its start-up completed walks its lists anew, and the
// deliveries of the earlier cycle are dropped, so no info is delivered twice). A removal reaches
// OnInfoRemoved(Tk&) only while the system is initialised. Ticks run only while initialised and with the
// marker: OnUpdate(dt, lists...) and OnFixedUpdate(lists...) with the registry's live list of every class,
// OnLateUpdate(). A failed OnSystemEnable is logged and leaves the system uninitialised until its next
// enable; what OnInfoRegistered throws for an announced info is logged. The engine's hooks belong to the
// cores: a system class that declares one of them itself is reported at its creation.
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Types.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/BaseInfoCore.h"
#include "framework/common/InfoLinkedList.h"
#include "framework/common/InfoSystemsFwd.h"
#include "framework/common/Infos.h"
#include "framework/common/UpdatableBehaviour.h"

#include <cstddef>
#include <functional>
#include <tuple>

namespace Selvane::Common::InfoSystems::SystemImplementation {

template <> class BaseSystemCore<> : public UpdatableBehaviour {
    ENGINE_TYPE(BaseSystemCore<>, UpdatableBehaviour)
public:
    // The system's subscriptions to the registry and whatever the concrete system adds.
    Engine::CompositeDisposable LifetimeDisposables;

protected:
    BaseSystemCore() = default;

    // True once the start-up of the current enable cycle has completed.
    const Engine::IReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }
    // The registry; null before creation and once it is gone.
    Infos* InfosContainer() const { return _infosContainer.TryGet(); }

    // ---- The concrete system's hooks; empty by default.
    // The start-up of each enable cycle; the system counts as initialised when it completes.
    virtual Engine::Task<> OnSystemEnable();
    // Runs at creation, before the registry is cached: it must not use the registry or the lists.
    virtual void OnCreate() {}
    virtual void OnSystemDisable() {}
    virtual void OnUpdate(float) {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    // An announcement, delivered now or once initialised; each class level takes its own.
    virtual void OnNewInfoAdded(const InfoData&) {}
    // A removal while initialised; each class level takes its own.
    virtual void OnInfoRemoved(const InfoData&) {}

    // ---- The steps, extended by each class level.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProviderUpdate(float dt) override;
    void OnProviderFixedUpdate() override;
    void OnProviderLateUpdate() override;

    // The registry's live list of class T (an empty list once the registry is gone).
    template <class T> InfoLinkedList<T> ListOf() const {
        Infos* registry = InfosContainer();
        return InfoLinkedList<T>(registry ? registry->GetInfosOfType(T::StaticType()) : NoInfos());
    }
    // Hands each info of the registry's list of `type` whose object is active to `registered`,
    // now or once initialised (see the top of the file).
    void WalkInfos(const Engine::TypeInfo& type,
                   const std::function<void(InfoImplementation::BaseInfoCore<>&)>& registered);
    // Subscribes the announcements and removals of the registry.
    void SubscribeToRegistry();

    Engine::ReactiveProperty<bool> _initialized{false};
    bool _withUpdate = false;
    bool _withFixedUpdate = false;
    bool _withLateUpdate = false;
    Engine::Ref<Infos> _infosContainer;

private:
    static const InfoNodes& NoInfos();
    Engine::Task<> OnSystemEnableWithErrorHandling();
    // Runs `deliver` once the flag rises, unless `info` is disabled or the system enabled again first.
    void WhenInitialized(InfoImplementation::BaseInfoCore<>& info, std::function<void()> deliver);

    unsigned _enableCycle = 0;
};

namespace Detail {
template <class... Ts> struct TypeList {};
// The types of a pack but the last (Lower), and the last (Last).
template <class Done, class... Rest> struct SplitLast;
template <class... Done, class Last> struct SplitLast<TypeList<Done...>, Last> {
    using Lower = TypeList<Done...>;
    using Tail = Last;
};
template <class... Done, class Next, class Second, class... Rest>
struct SplitLast<TypeList<Done...>, Next, Second, Rest...>
    : SplitLast<TypeList<Done..., Next>, Second, Rest...> {};

// What the class Last adds to the core of the classes Lower.
template <class Lower, class Last> class SystemLevel;
template <class... Lower, class Last>
class SystemLevel<TypeList<Lower...>, Last> : public BaseSystemCore<Lower...> {
    using Core = BaseSystemCore<Lower...>;
    ENGINE_TYPE(SystemLevel, BaseSystemCore<Lower...>)
protected:
    SystemLevel() = default;

    // ---- The concrete system's hooks for class Last; empty by default.
    // The info is live for this system: joined, active in the scene, system initialised.
    virtual void OnInfoRegistered(Last&) {}
    // The info left the registry while the system was initialised.
    virtual void OnInfoRemoved(Last&) {}
    virtual void OnUpdate(float, InfoLinkedList<Lower>..., InfoLinkedList<Last>) {}
    virtual void OnFixedUpdate(InfoLinkedList<Lower>..., InfoLinkedList<Last>) {}

    // The ticks with fewer lists are not the concrete system's.
    void OnUpdate(float, InfoLinkedList<Lower>...) final {}
    void OnFixedUpdate(InfoLinkedList<Lower>...) final {}

    void Awake() override {
        Core::Awake();
        if constexpr (sizeof...(Lower) == 0) this->_infosContainer = Engine::Ref<Infos>(Infos::Instance());
    }
    void OnEnable() override {
        Core::OnEnable();
        this->WalkInfos(Last::StaticType(), [this](InfoImplementation::BaseInfoCore<>& info) {
            OnInfoRegistered(static_cast<Last&>(info));
        });
        if constexpr (sizeof...(Lower) == 0) this->SubscribeToRegistry();
    }
    void OnProviderUpdate(float dt) override {
        if (!this->_initialized.Value()) return;
        OnUpdate(dt, this->template ListOf<Lower>()..., this->template ListOf<Last>());
    }
    void OnProviderFixedUpdate() override {
        if (!this->_initialized.Value()) return;
        OnFixedUpdate(this->template ListOf<Lower>()..., this->template ListOf<Last>());
    }
    void OnNewInfoAdded(const InfoData& infoData) override {
        Core::OnNewInfoAdded(infoData);
        InfoImplementation::BaseInfoCore<>* info = infoData.second.TryGet();
        if (infoData.first != &Last::StaticType() || !info || !info->gameObject().activeInHierarchy()) return;
        Engine::Runtime::Guard("OnInfoRegistered", [&] { OnInfoRegistered(static_cast<Last&>(*info)); });
    }
    void OnInfoRemoved(const InfoData& infoData) override {
        Core::OnInfoRemoved(infoData);
        InfoImplementation::BaseInfoCore<>* info = infoData.second.TryGet();
        if (infoData.first == &Last::StaticType() && info) OnInfoRemoved(static_cast<Last&>(*info));
    }
};

template <class... Ts>
using LevelOf =
    SystemLevel<typename SplitLast<TypeList<>, Ts...>::Lower, typename SplitLast<TypeList<>, Ts...>::Tail>;
} // namespace Detail

// The core of the info classes Ts (one to five).
template <class T0, class... Rest> class BaseSystemCore<T0, Rest...> : public Detail::LevelOf<T0, Rest...> {
    ENGINE_TYPE(BaseSystemCore, Detail::LevelOf<T0, Rest...>)
    static_assert(sizeof...(Rest) <= 4, "an info system serves at most five info classes");

protected:
    BaseSystemCore() = default;

    template <std::size_t K> using TypeAt = std::tuple_element_t<K, std::tuple<T0, Rest...>>;
    // The class identities of T0..T4.
    const Engine::TypeInfo& T0Type() const { return TypeAt<0>::StaticType(); }
    const Engine::TypeInfo& T1Type() const requires(sizeof...(Rest) >= 1) { return TypeAt<1>::StaticType(); }
    const Engine::TypeInfo& T2Type() const requires(sizeof...(Rest) >= 2) { return TypeAt<2>::StaticType(); }
    const Engine::TypeInfo& T3Type() const requires(sizeof...(Rest) >= 3) { return TypeAt<3>::StaticType(); }
    const Engine::TypeInfo& T4Type() const requires(sizeof...(Rest) >= 4) { return TypeAt<4>::StaticType(); }
    // The registry's live lists of T0..T4, in joining order.
    InfoLinkedList<TypeAt<0>> Info0List() const { return this->template ListOf<TypeAt<0>>(); }
    auto Info1List() const requires(sizeof...(Rest) >= 1) { return this->template ListOf<TypeAt<1>>(); }
    auto Info2List() const requires(sizeof...(Rest) >= 2) { return this->template ListOf<TypeAt<2>>(); }
    auto Info3List() const requires(sizeof...(Rest) >= 3) { return this->template ListOf<TypeAt<3>>(); }
    auto Info4List() const requires(sizeof...(Rest) >= 4) { return this->template ListOf<TypeAt<4>>(); }
};

} // namespace Selvane::Common::InfoSystems::SystemImplementation
