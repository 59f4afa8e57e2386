/*
 * Runs an info system's life cycle around one flag, _initialized, which gates ticks, announcements
 * and removals. Each enable lowers the flag and begins the start-up; infos met before it rises are
 * parked as subscriptions on the infos themselves. SystemLevel's overrides call Awake and OnEnable
 * here first, then cache the registry or walk its lists.
 */
#include "framework/common/BaseSystemCore.h"

#include "engine/core/GameObject.h"
#include "framework/common/ISystemWithFixedUpdate.h"
#include "framework/common/ISystemWithLateUpdate.h"
#include "framework/common/ISystemWithUpdate.h"
#include "framework/ecs/ProhibitedHooks.h"

#include <vector>

ENGINE_REGISTER(Selvane::Common::InfoSystems::SystemImplementation::BaseSystemCore<>);

namespace Selvane::Common::InfoSystems::SystemImplementation {

using InfoImplementation::BaseInfoCore;

Engine::Task<> BaseSystemCore<>::OnSystemEnable() {
    co_return;
}

void BaseSystemCore<>::Awake() {
    Tarnix::Utilities::ReportProhibitedHooks(
        GetType(), InfoImplementation::ProhibitedInfoHooks,
        "[BaseSystem]: Prohibited method declared! BaseSystem = {0}; methodName = {1}");
    _withUpdate = dynamic_cast<ISystemWithUpdate*>(this) != nullptr;
    if (_withUpdate) SubscribeUpdate();
    _withFixedUpdate = dynamic_cast<ISystemWithFixedUpdate*>(this) != nullptr;
    if (_withFixedUpdate) SubscribeFixedUpdate();
    _withLateUpdate = dynamic_cast<ISystemWithLateUpdate*>(this) != nullptr;
    if (_withLateUpdate) SubscribeLateUpdate();
    OnCreate();
}

void BaseSystemCore<>::OnEnable() {
    // Advanced before the walks, so deliveries parked in this cycle carry the new number and older
    // ones no longer match.
    ++_enableCycle;
    // Lowered before the start-up begins: one that never suspends raises the flag inside the next
    // call, and lowering it afterwards would undo that.
    _initialized.Value(false);
    OnSystemEnableWithErrorHandling().Forget();
}

// Started by the enable hook, so it ends with the system; a disable does not stop it.
Engine::Task<> BaseSystemCore<>::OnSystemEnableWithErrorHandling() {
    co_await OnSystemEnable();
    _initialized.Value(true);
}

void BaseSystemCore<>::OnDisable() {
    OnSystemDisable();
    LifetimeDisposables.Clear();
}

void BaseSystemCore<>::OnProviderUpdate(float dt) {
    if (_initialized.Value()) OnUpdate(dt);
}

void BaseSystemCore<>::OnProviderFixedUpdate() {
    if (_initialized.Value()) OnFixedUpdate();
}

// SystemLevel overrides the other two ticks to pass lists but not this one.
void BaseSystemCore<>::OnProviderLateUpdate() {
    if (_initialized.Value()) OnLateUpdate();
}

const InfoNodes& BaseSystemCore<>::NoInfos() {
    static const InfoNodes none;
    return none;
}

void BaseSystemCore<>::WalkInfos(const Engine::TypeInfo& type,
                                 const std::function<void(BaseInfoCore<>&)>& registered) {
    Infos* registry = InfosContainer();
    if (!registry) return;
    // A copy: what a delivery does to the registry must not disturb the walk.
    const InfoNodes& live = registry->GetInfosOfType(type);
    const std::vector<Engine::Ref<BaseInfoCore<>>> infos(live.begin(), live.end());
    for (const Engine::Ref<BaseInfoCore<>>& ref : infos) {
        BaseInfoCore<>* info = ref.TryGet();
        if (!info || !info->gameObject().activeInHierarchy()) continue;
        if (_initialized.Value()) {
            registered(*info);
            continue;
        }
        // Both captures are copies, since the caller's function may be gone when the flag rises;
        // the info is looked up again because it may have been destroyed or deactivated meanwhile.
        WhenInitialized(*info, [ref, registered] {
            if (BaseInfoCore<>* waiting = ref.TryGet(); waiting && waiting->gameObject().activeInHierarchy())
                registered(*waiting);
        });
    }
}

void BaseSystemCore<>::SubscribeToRegistry() {
    Infos* registry = InfosContainer();
    if (!registry) return;
    LifetimeDisposables.Add(registry->NewInfoAdded.Subscribe([this](const InfoData& infoData) {
        if (_initialized.Value()) return OnNewInfoAdded(infoData);
        if (BaseInfoCore<>* info = infoData.second.TryGet())
            WhenInitialized(*info, [this, infoData] { OnNewInfoAdded(infoData); });
    }));
    LifetimeDisposables.Add(registry->InfoRemoved.Subscribe([this](const InfoData& infoData) {
        // A removal before that needs no call: the info's own disable clears its parked delivery
        // before the registry is told.
        if (_initialized.Value()) OnInfoRemoved(infoData);
    }));
}

void BaseSystemCore<>::WhenInitialized(BaseInfoCore<>& info, std::function<void()> deliver) {
    info.LifetimeDisposables.Add(
        _initialized.First([](bool initialized) { return initialized; })
            .Subscribe([this, cycle = _enableCycle, deliver = std::move(deliver)](bool) {
                // If the system is enabled twice before start-up ends, an info is parked with
                // cycle 1, then with cycle 2; _enableCycle is 2 when the flag rises, so only the
                // second runs.
                if (cycle == _enableCycle) deliver();
            }));
}

} // namespace Selvane::Common::InfoSystems::SystemImplementation
