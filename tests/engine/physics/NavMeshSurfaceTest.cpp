// The navigation surface that level content carries: known by its content name, and built
// without effect.
#include "engine/physics/NavMeshSurface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(NavMeshSurface, ContentCanNameItAndABuildLeavesTheObjectAsItWas) {
    Engine::Runtime runtime;
    const Engine::TypeInfo* type = Engine::Types::Find("Engine.NavMeshSurface");
    ASSERT_NE(type, nullptr);
    Engine::GameObject* go = Engine::GameObject::Create("Level");
    auto* surface = static_cast<Engine::NavMeshSurface*>(go->AddComponent(*type));
    surface->BuildNavMesh();
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<Engine::NavMeshSurface>(), surface);
    EXPECT_EQ(go->AllComponents().size(), 2u); // the transform and the surface: nothing was baked
}

} // namespace
