/*
 * Ties a render Camera to a CameraBrain through UseRenderCamera and checks that the live virtual
 * camera's field of view reaches it, and that the brain carries on once that camera is destroyed.
 */
#include "engine/camera/render/RenderCameraLens.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderCameraLens, RenderCameraTakesTheLiveCamerasFieldOfView) {
    Engine::Runtime runtime;
    Engine::GameObject* main = Engine::GameObject::Create("Main Camera");
    auto* camera = main->AddComponent<Engine::Camera>();
    auto* brain = main->AddComponent<Engine::CameraBrain>();
    Engine::UseRenderCamera(*brain, *camera);
    auto* wide = Engine::GameObject::Create("wide")->AddComponent<Engine::VirtualCamera>();
    wide->fieldOfView = 35;
    runtime.Step();
    EXPECT_EQ(camera->fieldOfView(), 35);
    Engine::Object::Destroy(camera);
    wide->fieldOfView = 50;
    // The camera lasts until the end of the first frame; the second runs without it.
    runtime.RunFrames(2);
    EXPECT_EQ(brain->Output().fieldOfView, 50) << "the brain goes on once the camera is gone";
}

} // namespace
