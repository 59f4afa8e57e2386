#pragma once
// A runtime whose frames last a quarter second (exact in binary, so tweened values can be
// compared exactly) and one object to animate.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace TestSupport {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture() { runtime.FrameDuration(0.25); }
    // Runs frames for `seconds` (a multiple of the frame duration).
    void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / runtime.FrameDuration() + 0.5)); }
    Engine::Transform& tr() { return object->transform(); }

    Engine::Runtime runtime;
    Engine::GameObject* object = Engine::GameObject::Create("animated");
};

} // namespace TestSupport
