#pragma once
// A fresh engine run and a way to build a small hierarchy whose creation hooks run only once it
// stands whole, as they do for a level or a template made from content.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

class RecordTest : public ::testing::Test {
protected:
    // An object under `parent` (a new inactive root when null).
    Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent = nullptr) {
        if (!parent) {
            Engine::GameObject* root = Engine::GameObject::Create(name);
            root->SetActive(false);
            return root;
        }
        return Engine::GameObject::Create(name, &parent->transform());
    }
    // Activates the root: the hierarchy's creation hooks run.
    void Bring(Engine::GameObject* root) { root->SetActive(true); }

    Engine::Runtime runtime;
};

} // namespace TestSupport
