#pragma once
// The boss record: parts of a boss template that nothing in the battle reads.
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CBoss final : public Tarnix::Core::EntityComponent<CBoss> {
    ENGINE_TYPE(CBoss, Tarnix::Core::EntityComponent<CBoss>)
public:
    CBoss() = default;
    static void Describe(Engine::TypeBuilder<CBoss>& type) {
        type.Field("tr", &CBoss::tr).Field("fxRender", &CBoss::fxRender).Field("anim", &CBoss::anim);
    }

    Engine::Ref<Engine::Transform> tr;
    Engine::Ref<Engine::Renderer> fxRender;
    Engine::Ref<Engine::Animator> anim;
};

} // namespace Quarvin::Pavrel::Components
