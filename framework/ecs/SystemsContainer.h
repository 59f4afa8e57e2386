#pragma once
// The catalogue of systems: one system per class, in the order they were created. It switches
// systems on and off by tag or all at once, and lets start-up await the end of their start-ups.
// Awaiting rules: a walk takes a snapshot of the catalogue (later systems are not awaited) and
// awaits each system's first Initialized true in order; when the catalogue is still empty it looks
// once more after one tick. A start-up still pending after 30 s of real time is reported, and the
// wait goes on.
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "framework/ecs/BaseSystem.h"
#include "framework/ecs/OrderedMap.h"
#include "framework/ecs/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarnix::Core {

class SystemsContainer final : public Tarnix::Utilities::Singleton<SystemsContainer> {
    ENGINE_TYPE(SystemsContainer, Tarnix::Utilities::Singleton<SystemsContainer>)
public:
    // Real seconds after which a system whose start-up is awaited and still pending is reported.
    static constexpr double StartUpReportDelay = 30.0;

    SystemsContainer() = default;

    // ---- Catalogue: a second system of a class already catalogued is refused with an error.
    void AddSystemToCatalog(BaseSystem* system, const Engine::TypeInfo& systemType);
    // Removes the class's entry, whichever system of it is going.
    void RemoveSystemFromCatalog(const Engine::TypeInfo& systemType);
    bool CheckIfSystemCataloged(const Engine::TypeInfo& systemType) const;
    // The catalogued system's own enabled flag; false when the class is not catalogued.
    bool CheckIfSystemEnabled(const Engine::TypeInfo& systemType) const;

    // ---- Switching: tags match exactly; the engine's enable and disable hooks follow.
    void DisableSystemsWithTag(const std::string& tag);
    void EnableSystemsWithTag(const std::string& tag);
    void DisableAllRegisteredSystems();
    void EnableAllRegisteredSystems();

    // ---- Awaiting start-ups
    // The system of class T; an error when T is still not catalogued after one tick.
    template <class T> Engine::Task<> SystemInitializationAwaiter() {
        return AwaitSystem(Engine::Ref(this), T::StaticType());
    }
    Engine::Task<> SystemsWithTagInitializationAwaiter(std::string tag);
    Engine::Task<> AllSystemsInitializationAwaiter();

private:
    std::vector<Engine::Ref<BaseSystem>> Cataloged(const std::optional<std::string>& tag) const;
    void SetEnabled(const std::optional<std::string>& tag, bool enabled);
    static Engine::Task<> AwaitSystem(Engine::Ref<SystemsContainer> self, const Engine::TypeInfo& systemType);
    static Engine::Task<> AwaitSystems(Engine::Ref<SystemsContainer> self, std::optional<std::string> tag);

    Tarnix::Utilities::OrderedMap<const Engine::TypeInfo*, Engine::Ref<BaseSystem>> _systemsCatalog;
};

} // namespace Tarnix::Core
