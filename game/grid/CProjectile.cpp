/*
 * Gives the BulletType values their names, declares the projectile's reference types serializable
 * and registers the component.
 */
#include "game/grid/CProjectile.h"

#include "engine/assets/Enums.h"

namespace Quarvin::Pavrel::Components {

ENGINE_ENUM_NAMES(BulletType, {"Normal", BulletType::Normal}, {"Explosive", BulletType::Explosive},
                  {"Electric", BulletType::Electric}, {"Atomic", BulletType::Atomic});
ENGINE_SERIALIZABLE(Engine::Ref<Engine::Rigidbody>, Engine::Ref<Engine::TrailRenderer>);

} // namespace Quarvin::Pavrel::Components

ENGINE_REGISTER(Quarvin::Pavrel::Components::CProjectile);
