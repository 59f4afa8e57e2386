#pragma once
// The process-wide table of spawn pools by name ("SpawnPool", "GuiPool").
#include "engine/core/Fwd.h"

#include <string>
#include <string_view>

namespace Engine {
class SpawnPool;
}

namespace Engine::SpawnPools {

// The awake pool registered under `name`, or null.
SpawnPool* Find(std::string_view name);
// A new pool object named `name` under `parent` (null: a root of the active scene), awake and in
// the table under that name.
SpawnPool& Create(std::string name, Transform* parent = nullptr);

namespace Detail {
// Enters a pool; false when another live pool has that name.
bool Add(const std::string& name, SpawnPool& pool);
void Remove(const std::string& name, const SpawnPool& pool);
} // namespace Detail

} // namespace Engine::SpawnPools
