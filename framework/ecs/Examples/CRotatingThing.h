#pragma once
// Example record: an object that circles in the x-y plane around the spot where it was created.
#include "engine/core/Math.h"
#include "framework/ecs/EntityComponent.h"

namespace Tarnix::Examples::Components {

class CRotatingThing final : public Tarnix::Core::EntityComponent<CRotatingThing> {
    ENGINE_TYPE(CRotatingThing, Tarnix::Core::EntityComponent<CRotatingThing>)
public:
    CRotatingThing() = default;
    static void Describe(Engine::TypeBuilder<CRotatingThing>& type) {
        type.Field("Radius", &CRotatingThing::Radius).Field("RotationSpeed", &CRotatingThing::RotationSpeed);
    }

    float Radius = 0;
    // Radians per second.
    float RotationSpeed = 0;
    // Not set in the editor: the x and y of the object's world position at its creation.
    Engine::Vector2 CenterPosition{0};
    // Not set in the editor: radians.
    float CurrentAngle = 0;

protected:
    void OnComponentCreation() override;
};

} // namespace Tarnix::Examples::Components
