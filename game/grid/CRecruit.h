#pragma once
// A recruit of the unused crowd mode; nothing in the game reads it.
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CRecruit final : public Tarnix::Core::EntityComponent<CRecruit> {
    ENGINE_TYPE(CRecruit, Tarnix::Core::EntityComponent<CRecruit>)
public:
    CRecruit() = default;
    static void Describe(Engine::TypeBuilder<CRecruit>& type);

    Engine::Ref<Engine::Transform> tr; // cached at creation
    bool ready = false;
    Engine::Ref<Engine::Renderer> fxRender;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<CRecruit> closestEnemy;
    float distance = 0;
    int spotKey = 0;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
