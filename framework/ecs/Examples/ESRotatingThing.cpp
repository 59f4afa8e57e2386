/*
 * Moves things round a circle: Rotate places the thing at angle 0 at once, then a fixed-update
 * subscription advances the angle and places it again. Rotate is static and keeps its state in the
 * record, which lets CSRotatingThing use it as well.
 */
#include "framework/ecs/Examples/ESRotatingThing.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/OnEntitiesWithComponents.h"

#include <cmath>

ENGINE_REGISTER(Tarnix::Examples::Systems::ESRotatingThing);

namespace Tarnix::Examples::Systems {

using Tarnix::Examples::Components::CRotatingThing;

void ESRotatingThing::Describe(Engine::TypeBuilder<ESRotatingThing>& type) {
    type.Attribute(Tarnix::Core::OnEntitiesWithComponents::Name,
                   Tarnix::Core::OnEntitiesWithComponents::Of<CRotatingThing>());
}

Engine::Disposable ESRotatingThing::Rotate(CRotatingThing& thing) {
    thing.CurrentAngle = 0;
    Place(thing);
    const Engine::Ref<CRotatingThing> rotating(&thing);
    return Engine::Observable<>::EveryFixedUpdate().Subscribe([rotating] {
        CRotatingThing* moved = rotating.TryGet();
        if (!moved) return;
        // Speed 2 with a step of 0.02 adds 0.04 radians; a negative speed turns the other way. The
        // speed is read at each step, so a change takes effect at the next one.
        moved->CurrentAngle += moved->RotationSpeed * Engine::Time::fixedDeltaTime();
        Place(*moved);
    });
}

void ESRotatingThing::OnEntityRegistered(Tarnix::Core::Entity& entity) {
    AddToEntityDisposable(entity, Rotate(*entity.EComponent<CRotatingThing>()));
}

// A centre of (1, 2) with Radius 3 and angle 0 gives (4, 2, 0).
void ESRotatingThing::Place(CRotatingThing& thing) {
    thing.transform().position({thing.CenterPosition.x + thing.Radius * std::cos(thing.CurrentAngle),
                                thing.CenterPosition.y + thing.Radius * std::sin(thing.CurrentAngle), 0.0f});
}

} // namespace Tarnix::Examples::Systems
