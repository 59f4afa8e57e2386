/*
 * Counts command executions down for entities that have the command and counter records enabled
 * but not CExampleComponent3. ESExampleOnEntitySystem1 requires that third record, so an entity's
 * enabled set suits at most one of the two systems, and switching the record on or off hands the
 * entity over.
 */
#include "framework/ecs/Examples/ESExampleOnEntitySystem2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/Examples/CExampleComponent1.h"
#include "framework/ecs/Examples/CExampleComponent2.h"
#include "framework/ecs/Examples/CExampleComponent3.h"
#include "framework/ecs/Examples/ESExampleOnEntitySystem1.h"
#include "framework/ecs/OnEntitiesWithComponents.h"
#include "framework/ecs/OnEntitiesWithoutComponents.h"
#include "framework/ecs/RequireAnotherSystems.h"
#include "framework/ecs/SystemExecutionOrder.h"
#include "framework/ecs/SystemTags.h"
#include "framework/ecs/TimeSpanExtension.h"

#include <chrono>

ENGINE_REGISTER(Tarnix::Examples::Systems::ESExampleOnEntitySystem2);

namespace Tarnix::Examples::Systems {

using namespace Tarnix::Examples::Components;

void ESExampleOnEntitySystem2::Describe(Engine::TypeBuilder<ESExampleOnEntitySystem2>& type) {
    using namespace Tarnix::Core;
    // Records 1 and 2 enabled suit this system; 1, 2 and 3 fail on the excluded class, and 1 alone
    // fails on the required ones.
    type.Attribute(OnEntitiesWithComponents::Name,
                   OnEntitiesWithComponents::Of<CExampleComponent1, CExampleComponent2>())
        .Attribute(OnEntitiesWithoutComponents::Name, OnEntitiesWithoutComponents::Of<CExampleComponent3>())
        .Attribute(RequireAnotherSystems::Name, RequireAnotherSystems::Of<ESExampleOnEntitySystem1>())
        .Attribute(SystemTags::Name, SystemTags({"Tag1", "Tag2"}))
        .Attribute(SystemExecutionOrder::Name, SystemExecutionOrder(10));
}

Engine::Task<> ESExampleOnEntitySystem2::OnSystemEnable() {
    Engine::Debug::Log("[ESExampleOnEntitySystem2]: system initialization started");
    // What follows runs only once the wait is over, so the second line is logged about 2 seconds
    // after the first.
    co_await Tarnix::Extensions::TimeSpanExtension::GetAwaiter(std::chrono::seconds(2));
    Engine::Debug::Log("[ESExampleOnEntitySystem2]: system initialization finished");
}

void ESExampleOnEntitySystem2::OnEntityRegistered(Tarnix::Core::Entity& entity) {
    Engine::Debug::Log("[ESExampleOnEntitySystem2]: " + entity.gameObject().Name() + " was registered");
    // Step -1 takes a counter from 0 to -2 after two executions of ExampleRC.
    AddToEntityDisposable(entity, ESExampleOnEntitySystem1::CountExecutions(entity, -1));
}

// The countdown has already been disposed here; the counter keeps its last value until its record
// is enabled again.
void ESExampleOnEntitySystem2::OnEntityUnregistered(Tarnix::Core::Entity& entity) {
    Engine::Debug::Log("[ESExampleOnEntitySystem2]: " + entity.gameObject().Name() + " was unregistered");
}

} // namespace Tarnix::Examples::Systems
