#pragma once
// What scene loading takes from Resources.
#include "engine/core/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

// A file of objects read for copying: its roots sit under a staging object that keeps them
// inactive; destroying the staging object drops them.
struct StagedObjects {
    GameObject* staging = nullptr;
    std::vector<GameObject*> roots;
};

// Reads the objects file at resource `path` (throws AssetError if it is missing or broken).
StagedObjects StageObjectsFile(std::string_view path);
// Refuses a resource path that is not plain (see Resources.h).
void CheckResourcePath(std::string_view path);

} // namespace Engine::Detail
