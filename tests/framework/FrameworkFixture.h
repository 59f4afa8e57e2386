#pragma once
// A fresh engine run for each test, with the log captured, plus helpers to build a small scene.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TestSupport {

class FrameworkTest : public ::testing::Test {
protected:
    ~FrameworkTest() override { Engine::Debug::LogEnabled(true); }

    // A behaviour of class T on a new object, set up before its creation and enable hooks run.
    template <class T> T* Spawn(const std::string& name, const std::function<void(T&)>& setup = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        T* behaviour = go->AddComponent<T>();
        if (setup) setup(*behaviour);
        go->SetActive(true);
        return behaviour;
    }
    int Errors(const std::string& contains = "") const { return log.Count(Engine::LogType::Error, contains); }
    // Errors and exceptions of any text.
    int Failures() const { return Errors() + log.Count(Engine::LogType::Exception); }

    Engine::Runtime runtime;
    Engine::LogCapture log;
};

} // namespace TestSupport
