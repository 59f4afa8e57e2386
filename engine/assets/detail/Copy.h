#pragma once
// The deep copy behind Instantiate and scene loading.
#include "engine/core/Fwd.h"

#include <vector>

namespace Engine::Detail {

// Copies each original with its children under `parent` (null: roots of the active scene), names
// unchanged, re-pointing references between any of them to the copies. Runs inside an activation
// batch that the caller holds, so that no hook runs before everything is copied. On failure
// nothing of the copy is left and the error is rethrown.
std::vector<GameObject*> CopyHierarchies(const std::vector<const GameObject*>& originals, Transform* parent);

} // namespace Engine::Detail
