/*
 * Declares a data-only component: its described fields hold the projectile's references and tuning
 * values, and it has no behaviour of its own.
 */
#pragma once
// A projectile of the unused towers; nothing in the game reads it.
#include "engine/core/Math.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"
#include "game/grid/BulletType.h"

namespace Quarvin::Pavrel::Components {

class CProjectile final : public Tarnix::Core::EntityComponent<CProjectile> {
    ENGINE_TYPE(CProjectile, Tarnix::Core::EntityComponent<CProjectile>)
public:
    CProjectile() = default;
    static void Describe(Engine::TypeBuilder<CProjectile>& type) {
        // The names are separate strings, so renaming a member does not rename its described
        // field. timeTween is left out.
        type.Field("speedBase", &CProjectile::speedBase)
            .Field("rb", &CProjectile::rb)
            .Field("render", &CProjectile::render)
            .Field("trail", &CProjectile::trail)
            .Field("bulletType", &CProjectile::bulletType)
            .Field("explosionRadius", &CProjectile::explosionRadius)
            .Field("damage", &CProjectile::damage)
            .Field("direction", &CProjectile::direction);
    }

    float speedBase = 0;
    Engine::Ref<Engine::Rigidbody> rb;
    Engine::Ref<Engine::Renderer> render;
    Engine::Ref<Engine::TrailRenderer> trail;
    BulletType bulletType = BulletType::Normal;
    // Starts at 1, unlike speedBase and damage, which start at 0.
    float explosionRadius = 1;
    Engine::Tween timeTween;
    int damage = 0;
    // Starts as the zero vector, so it points nowhere until a value is set.
    Engine::Vector3 direction{0};
};

} // namespace Quarvin::Pavrel::Components
