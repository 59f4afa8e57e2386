#pragma once
// The kind of the (unused) projectile record; the battle's bullets use EBullet.
#include <cstdint>

namespace Quarvin::Pavrel::Components {

enum class BulletType : std::int32_t { Normal = 0, Explosive = 1, Electric = 2, Atomic = 3 };

static_assert(static_cast<std::int32_t>(BulletType::Normal) == 0);
static_assert(static_cast<std::int32_t>(BulletType::Explosive) == 1);
static_assert(static_cast<std::int32_t>(BulletType::Electric) == 2);
static_assert(static_cast<std::int32_t>(BulletType::Atomic) == 3);

} // namespace Quarvin::Pavrel::Components
