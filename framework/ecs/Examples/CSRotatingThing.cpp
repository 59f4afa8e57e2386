/*
 * Gives each arriving thing's rotation to its entity's disposables, so the circling stops when the
 * entity leaves or the system is disabled.
 */
#include "framework/ecs/Examples/CSRotatingThing.h"

#include "framework/ecs/Examples/ESRotatingThing.h"

ENGINE_REGISTER(Tarnix::Examples::Systems::CSRotatingThing);

namespace Tarnix::Examples::Systems {

void CSRotatingThing::OnComponentRegistered(Tarnix::Examples::Components::CRotatingThing& component) {
    AddToEntityDisposable(*component.Entity(), ESRotatingThing::Rotate(component));
}

} // namespace Tarnix::Examples::Systems
