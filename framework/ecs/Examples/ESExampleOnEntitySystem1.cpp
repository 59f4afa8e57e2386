/*
 * Counts command executions up for entities with all three example records enabled. The
 * subscription comes from CountExecutions, which ESExampleOnEntitySystem2 reuses with step -1. It
 * goes into the entity's disposables, so counting ends when the entity leaves or the system is
 * disabled.
 */
#include "framework/ecs/Examples/ESExampleOnEntitySystem1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/Examples/CExampleComponent1.h"
#include "framework/ecs/Examples/CExampleComponent2.h"
#include "framework/ecs/Examples/CExampleComponent3.h"
#include "framework/ecs/OnEntitiesWithComponents.h"

ENGINE_REGISTER(Tarnix::Examples::Systems::ESExampleOnEntitySystem1);

namespace Tarnix::Examples::Systems {

using namespace Tarnix::Examples::Components;

void ESExampleOnEntitySystem1::Describe(Engine::TypeBuilder<ESExampleOnEntitySystem1>& type) {
    type.Attribute(Tarnix::Core::OnEntitiesWithComponents::Name,
                   Tarnix::Core::OnEntitiesWithComponents::Of<CExampleComponent1, CExampleComponent2,
                                                              CExampleComponent3>());
}

// Needs the command record to be present, since it is dereferenced unchecked; the classes listed
// in Describe cover this for served entities. With step 1, three executions take a counter from 0
// to 3.
Engine::Disposable ESExampleOnEntitySystem1::CountExecutions(Tarnix::Core::Entity& entity, int step) {
    const Engine::Ref<CExampleComponent2> counter(entity.EComponent<CExampleComponent2>());
    return entity.EComponent<CExampleComponent1>()->ExampleRC.Subscribe([counter, step] {
        if (CExampleComponent2* target = counter.TryGet()) target->ExampleIntProperty += step;
    });
}

Engine::Task<> ESExampleOnEntitySystem1::OnSystemEnable() {
    Engine::Debug::Log("[ESExampleOnEntitySystem1]: system initialization finished");
    co_return;
}

void ESExampleOnEntitySystem1::OnEntityRegistered(Tarnix::Core::Entity& entity) {
    Engine::Debug::Log("[ESExampleOnEntitySystem1]: " + entity.gameObject().Name() + " was registered");
    AddToEntityDisposable(entity, CountExecutions(entity, 1));
}

// The base disposes the counting subscription before this call.
void ESExampleOnEntitySystem1::OnEntityUnregistered(Tarnix::Core::Entity& entity) {
    Engine::Debug::Log("[ESExampleOnEntitySystem1]: " + entity.gameObject().Name() + " was unregistered");
}

} // namespace Tarnix::Examples::Systems
