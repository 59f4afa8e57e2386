#pragma once
// The finish area's record: its barriers, goal and the bodies that jump at the end. No system of
// this game reads or raises any of it.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Ostrand::Components {

class CFinish final : public Tarnix::Core::EntityComponent<CFinish> {
    ENGINE_TYPE(CFinish, Tarnix::Core::EntityComponent<CFinish>)
public:
    static void Describe(Engine::TypeBuilder<CFinish>& type);

    CFinish() = default;

    Engine::Ref<Engine::Transform> barrierL;
    Engine::Ref<Engine::Transform> barrierR;
    Engine::Ref<Engine::Transform> goalContainer;
    Engine::Ref<Engine::Collider> coll;
    Engine::Ref<Engine::Transform> pigTr;
    std::vector<Engine::Ref<Engine::Rigidbody>> pigRbs; // every body on pigTr and below, at creation
    Engine::Ref<Engine::Transform> pigJumpTr;
    Engine::ReactiveCommand<> CrowdJumpingDone;
    Engine::ReactiveCommand<> Finished;
    Engine::Tween openTween;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Ostrand::Components
