#pragma once
// Counting objects, for the tests that check that nothing half-read is left behind.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace TestObjects {

inline int CountObjects(const Engine::GameObject& object) {
    int count = 1;
    for (const Engine::Transform* child : object.transform().Children())
        count += CountObjects(child->gameObject());
    return count;
}

// Every object in every scene, inactive ones and loaded templates included.
inline int CountAllObjects(Engine::Runtime& runtime) {
    int count = 0;
    for (Engine::Scene* scene : runtime.Scenes())
        for (const Engine::GameObject* root : scene->GetRootGameObjects())
            count += CountObjects(*root);
    return count;
}

} // namespace TestObjects
