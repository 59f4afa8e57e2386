/*
 * Keeps the systems by exact class and builds tag switching and start-up awaiting on one filtered
 * snapshot of them. The public switches and awaits differ only in the filter they pass: a tag, or
 * none for every live system. Awaiting runs in static coroutines that watch each system's
 * Initialized value, one system after another. Catalogue entries are weak in effect: a system can
 * be destroyed while its entry is still there, so handles are tested before use.
 */
#include "framework/ecs/SystemsContainer.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

ENGINE_REGISTER(Tarnix::Core::SystemsContainer);

namespace Tarnix::Core {

namespace {
// Goes on after one tick of real time: the next timer pump, also while the game is paused.
Engine::Detail::FrameWait OneTick() {
    return Engine::Delay(1e-7, Engine::TimeBase::Real);
}

// What an awaited start-up holds while it waits; let go however the waiting body ends.
struct StartUpWatch {
    Engine::Disposable subscription;
    Engine::TimerHandle report;
    ~StartUpWatch() {
        // Runs also when the coroutine is destroyed while suspended, so neither the subscription
        // nor the pending report outlives the wait.
        subscription.Dispose();
        report.Cancel();
    }
};

// The system's first Initialized true.
Engine::Task<> AwaitStartUp(Engine::Ref<BaseSystem> system) {
    if (!system) co_return;
    Engine::TaskCompletionSource<> started;
    // The task must be taken before the source is moved into the subscription below.
    Engine::Task<> wait = started.Task();
    StartUpWatch watch;
    // The subscription holds the only source: if the system goes, the wait is let go with it.
    watch.subscription = system->Initialized().Subscribe([source = std::move(started)](bool value) mutable {
        if (value) source.TrySetResult();
    });
    // If Subscribe delivered true at once, the wait is already over and needs no timer.
    if (!wait.IsCompleted()) {
        watch.report = Engine::Runtime::Current().After(
            Engine::TimeBase::Real, SystemsContainer::StartUpReportDelay,
            [name = system->GetType().fullName] {
                Engine::Debug::LogError(Engine::Format("[SystemsContainer]: System {0} has not finished its "
                                                       "start-up after {1} s; still waiting.",
                                                       name, SystemsContainer::StartUpReportDelay));
            });
    }
    co_await std::move(wait);
}
} // namespace

void SystemsContainer::AddSystemToCatalog(BaseSystem* system, const Engine::TypeInfo& systemType) {
    if (!system) throw Engine::ArgumentNullException("system");
    // The first system of a class keeps its place; a later one is only logged.
    if (_systemsCatalog.Contains(&systemType)) {
        Engine::Debug::LogError(
            "[SystemsContainer]: Couldn't add system to catalog " +
            Engine::Format("{0} -> {1}! ", systemType.fullName, system->gameObject().Name()) +
            "Another instance of this system is already added.");
        return;
    }
    _systemsCatalog.Add(&systemType, Engine::Ref<BaseSystem>(system));
}

void SystemsContainer::RemoveSystemFromCatalog(const Engine::TypeInfo& systemType) {
    _systemsCatalog.Remove(&systemType);
}

bool SystemsContainer::CheckIfSystemCataloged(const Engine::TypeInfo& systemType) const {
    return _systemsCatalog.Contains(&systemType);
}

bool SystemsContainer::CheckIfSystemEnabled(const Engine::TypeInfo& systemType) const {
    const Engine::Ref<BaseSystem>* system = _systemsCatalog.Find(&systemType);
    // Needs an entry, a live system behind it and its enabled flag, tested in that order.
    return system && *system && (*system)->enabled();
}

void SystemsContainer::DisableSystemsWithTag(const std::string& tag) {
    SetEnabled(tag, false);
}
void SystemsContainer::EnableSystemsWithTag(const std::string& tag) {
    SetEnabled(tag, true);
}
void SystemsContainer::DisableAllRegisteredSystems() {
    SetEnabled(std::nullopt, false);
}
void SystemsContainer::EnableAllRegisteredSystems() {
    SetEnabled(std::nullopt, true);
}

Engine::Task<> SystemsContainer::SystemsWithTagInitializationAwaiter(std::string tag) {
    return AwaitSystems(Engine::Ref(this), std::move(tag));
}

Engine::Task<> SystemsContainer::AllSystemsInitializationAwaiter() {
    return AwaitSystems(Engine::Ref(this), std::nullopt);
}

std::vector<Engine::Ref<BaseSystem>>
SystemsContainer::Cataloged(const std::optional<std::string>& tag) const {
    std::vector<Engine::Ref<BaseSystem>> out;
    for (const auto& [type, system] : _systemsCatalog) {
        // Skips entries whose system has been destroyed.
        if (!system) continue;
        const auto& tags = system->Tags();
        if (!tag || std::find(tags.begin(), tags.end(), *tag) != tags.end()) out.push_back(system);
    }
    return out;
}

void SystemsContainer::SetEnabled(const std::optional<std::string>& tag, bool enabled) {
    // Walks a snapshot because enable and disable hooks may change the catalogue; each handle is
    // tested again since an earlier hook may have destroyed a later system.
    for (const Engine::Ref<BaseSystem>& system : Cataloged(tag))
        if (system) system->enabled(enabled);
}

Engine::Task<> SystemsContainer::AwaitSystem(Engine::Ref<SystemsContainer> self,
                                             const Engine::TypeInfo& systemType) {
    if (!self->CheckIfSystemCataloged(systemType)) co_await OneTick();
    // The container may have been destroyed during the tick, which is why the body holds a Ref
    // rather than this.
    if (!self) co_return;
    if (const Engine::Ref<BaseSystem>* system = self->_systemsCatalog.Find(&systemType)) {
        // The handle is passed by value, so the wait does not depend on the catalogue entry
        // staying in place.
        co_await AwaitStartUp(*system);
        co_return;
    }
    Engine::Debug::LogError(Engine::Format("System {0} is not cataloged.", systemType.fullName));
}

Engine::Task<> SystemsContainer::AwaitSystems(Engine::Ref<SystemsContainer> self,
                                              std::optional<std::string> tag) {
    // Empty here means no live system matches the filter, even if others are catalogued. After the
    // tick the filter runs once more; if it still finds none, the task ends without an error.
    if (self->Cataloged(tag).empty()) co_await OneTick();
    if (!self) co_return;
    // Each system's report timer starts only when its turn comes: if the first takes 40 s, it is
    // reported at 30 s, and a second one still pending is reported at 70 s.
    for (const Engine::Ref<BaseSystem>& system : self->Cataloged(tag))
        co_await AwaitStartUp(system);
}

} // namespace Tarnix::Core
