/*
 * Supplies small records and systems that count or note the calls they receive, so tests can read
 * afterwards what the framework did and when. The records derive from EntityComponent with their
 * own class as argument, except CBossTank, which inherits CTank's and so separates the runtime
 * class from the registered one. The systems expose their normally inaccessible collections
 * through using declarations.
 */
#pragma once
// Component records and systems for the entity-component-system tests.
#include "framework/ecs/Entity.h"
#include "framework/ecs/EntityComponent.h"
#include "framework/ecs/OnComponentSystem.h"
#include "framework/ecs/OnEntitySystem.h"

#include <functional>
#include <string>
#include <vector>

namespace Fixtures {

class CTank : public Tarnix::Core::EntityComponent<CTank> {
    ENGINE_TYPE(CTank, Tarnix::Core::EntityComponent<CTank>)
public:
    CTank() = default;
    // enables includes the first enabling at start-up, so it runs one ahead of the switches a test
    // makes.
    int creations = 0, enables = 0, disables = 0;

protected:
    void OnComponentCreation() override { ++creations; }
    void OnComponentEnable() override { ++enables; }
    void OnComponentDisable() override { ++disables; }
};

// A record class derived from another record class.
class CBossTank final : public CTank {
    ENGINE_TYPE(CBossTank, CTank)
public:
    CBossTank() = default;
};

class CHealth final : public Tarnix::Core::EntityComponent<CHealth> {
    ENGINE_TYPE(CHealth, Tarnix::Core::EntityComponent<CHealth>)
public:
    CHealth() = default;
};

class CDead final : public Tarnix::Core::EntityComponent<CDead> {
    ENGINE_TYPE(CDead, Tarnix::Core::EntityComponent<CDead>)
public:
    CDead() = default;
};

// Declares the engine's ticks, which records must leave to their systems.
class CHooked final : public Tarnix::Core::EntityComponent<CHooked> {
    ENGINE_TYPE(CHooked, Tarnix::Core::EntityComponent<CHooked>)
public:
    CHooked() = default;

protected:
    // Empty on purpose: the declaration itself is what gets reported.
    void Update() override {}
    void FixedUpdate() override {}
};

// A system over CTank that writes what it hears into a journal.
class STank : public Tarnix::Core::OnComponentSystem<CTank> {
    ENGINE_TYPE(STank, Tarnix::Core::OnComponentSystem<CTank>)
public:
    STank() = default;
    std::vector<std::string> journal;
    // Lets a test supply the system's start-up, for example one that waits. When it is unset,
    // OnSystemEnable finishes without suspending; the check there matters because calling an empty
    // std::function throws.
    std::function<Engine::Task<>()> onEnable;
    int updates = 0;
    using OnComponentSystem::AffectedComponents;

protected:
    Engine::Task<> OnSystemEnable() override {
        if (onEnable) co_await onEnable();
    }
    void OnComponentRegistered(CTank& tank) override {
        // The "(inside)" mark shows whether the system's collection holds the component while the
        // hook runs, which pins down the order of the hook and the change to the collection.
        journal.push_back("registered " + tank.gameObject().Name() + (Contains(tank) ? " (inside)" : ""));
    }
    void OnComponentUnregistered(CTank& tank) override {
        journal.push_back("unregistered " + tank.gameObject().Name() + (Contains(tank) ? " (inside)" : ""));
    }
    void OnSystemDisable() override {
        // Writes down the counts at the moment of the hook, showing how much the system still
        // holds when it is told to stop.
        journal.push_back("disabled with " + std::to_string(AffectedComponents().Count()) + " components, " +
                          std::to_string(LifetimeDisposables.Count()) + " subscriptions");
    }
    void OnSystemUpdate() override { ++updates; }

private:
    // The collection stores Ref handles, so the component is wrapped in one to be looked up.
    bool Contains(CTank& tank) const { return AffectedComponents().Contains(Engine::Ref<CTank>(&tank)); }
};

// An entity-level system whose requirements the test sets before its creation hook.
class SMatch final : public Tarnix::Core::OnEntitySystem {
    ENGINE_TYPE(SMatch, Tarnix::Core::OnEntitySystem)
public:
    SMatch() = default;
    std::vector<const Engine::TypeInfo*> required, excluded;
    std::vector<std::string> arrivals;
    // Runs parallel to arrivals: entry i is the number of entities in the collection when
    // arrivals[i] was reported.
    std::vector<std::size_t> servedAtArrival;
    using OnEntitySystem::AffectedEntities;

protected:
    std::vector<const Engine::TypeInfo*> AdditionalRequiredComponents() override { return required; }
    std::vector<const Engine::TypeInfo*> AdditionalExcludedComponents() override { return excluded; }
    void OnEntityRegistered(Tarnix::Core::Entity& entity) override {
        arrivals.push_back(entity.gameObject().Name());
        servedAtArrival.push_back(AffectedEntities().Count());
    }
};

} // namespace Fixtures
