/*
 * Takes the circle's centre from where the object stands at creation, dropping z; enabling the
 * record again does not retake it.
 */
#include "framework/ecs/Examples/CRotatingThing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Tarnix::Examples::Components::CRotatingThing);

namespace Tarnix::Examples::Components {

void CRotatingThing::OnComponentCreation() {
    const Engine::Vector3 position = transform().position();
    CenterPosition = {position.x, position.y};
}

} // namespace Tarnix::Examples::Components
