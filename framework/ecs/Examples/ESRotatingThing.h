#pragma once
// Example entity system: moves each served CRotatingThing round its circle at every physics step.
#include "engine/rx/Disposable.h"
#include "framework/ecs/Examples/CRotatingThing.h"
#include "framework/ecs/OnEntitySystem.h"

namespace Tarnix::Examples::Systems {

class ESRotatingThing final : public Tarnix::Core::OnEntitySystem {
    ENGINE_TYPE(ESRotatingThing, Tarnix::Core::OnEntitySystem)
public:
    ESRotatingThing() = default;
    static void Describe(Engine::TypeBuilder<ESRotatingThing>& type);

    // Puts the thing at angle 0 on its circle, then moves it on by RotationSpeed times the fixed
    // time step at each physics step, until the returned subscription is disposed.
    static Engine::Disposable Rotate(Tarnix::Examples::Components::CRotatingThing& thing);

protected:
    void OnEntityRegistered(Tarnix::Core::Entity& entity) override;

private:
    // The thing's world position: its centre plus Radius along CurrentAngle, at z 0.
    static void Place(Tarnix::Examples::Components::CRotatingThing& thing);
};

} // namespace Tarnix::Examples::Systems
