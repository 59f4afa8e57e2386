#pragma once
// A surface that a navigation mesh would be baked for. Nothing in the game walks on navigation
// meshes, so building one does nothing; the component exists so that content can carry it and
// look-ups can find it.
#include "engine/core/Component.h"

namespace Engine {

class NavMeshSurface final : public Behaviour {
    ENGINE_TYPE(NavMeshSurface, Behaviour)
public:
    NavMeshSurface() = default;

    // Bakes the mesh at once: no mesh is kept, so this does nothing.
    void BuildNavMesh() {}
};

} // namespace Engine
