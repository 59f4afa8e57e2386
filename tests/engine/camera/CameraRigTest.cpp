/*
 * Checks how a CameraBrain picks one VirtualCamera among the live ones and moves its own transform
 * to that camera's pose. Each test places cameras, steps the runtime and reads the view back from
 * the brain's transform or its Output. The choice goes by priority, then by who was enabled last;
 * a change of camera is blended over defaultBlend or cut when its duration is zero. Nothing moves
 * until a frame runs, so every change needs a Step before it can be seen.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using Engine::CameraBrain;
using Engine::CameraPose;
using Engine::CameraStage;
using Engine::GameObject;
using Engine::Vector3;
using Engine::VirtualCamera;
using Engine::Quaternions::Euler;

// Pins the camera's x to 0 once it is placed, before it is aimed.
class PinX final : public Engine::VirtualCameraExtension {
    ENGINE_TYPE(PinX, Engine::VirtualCameraExtension)
public:
    void PostPipelineStage(VirtualCamera&, CameraStage stage, CameraPose& state, float) override {
        if (stage == CameraStage::Body) state.position.x = 0;
    }
};

// Compares axis by axis, so a failure shows which one is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class CameraRig : public ::testing::Test {
protected:
    CameraRig() {
        // Quarter-second frames are exact in binary and make a one-second blend last four frames.
        runtime.FrameDuration(0.25);
        brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
    }
    // Cameras share priority 10 unless told otherwise, so in most tests the one created later wins
    // the tie.
    VirtualCamera* Camera(const char* name, const Vector3& position, int priority = 10) {
        auto* cam = GameObject::Create(name)->AddComponent<VirtualCamera>();
        cam->transform().position(position);
        cam->priority = priority;
        return cam;
    }
    Vector3 view() { return brain->transform().position(); }

    Engine::Runtime runtime;
    CameraBrain* brain;
};

TEST_F(CameraRig, HighestPriorityDrivesTheViewAndTiesGoToTheCameraEnabledLast) {
    // With no blend, the view is already on the chosen camera after a single step.
    brain->defaultBlend.duration = 0;
    VirtualCamera* start = Camera("start", {0, 0, 0});
    VirtualCamera* player = Camera("player", {1, 0, 0});
    VirtualCamera* end = Camera("end", {2, 0, 0}, 5);
    runtime.Step();
    EXPECT_EQ(brain->ActiveCamera(), player);
    ExpectNear(view(), {1, 0, 0});
    player->gameObject().SetActive(false);
    runtime.Step();
    EXPECT_EQ(brain->ActiveCamera(), start);
    start->gameObject().SetActive(false);
    // Enabling player again puts it ahead on priority, 10 against 5 for end.
    player->gameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(brain->ActiveCamera(), player);
    Engine::Object::Destroy(&player->gameObject());
    // Destruction waits for the end of the frame, so it takes a second frame for the brain to
    // choose without player.
    runtime.RunFrames(2);
    EXPECT_EQ(brain->ActiveCamera(), end);
    ExpectNear(view(), {2, 0, 0});
}

TEST_F(CameraRig, FollowsItsTargetWithTheOffsetAndLooksAtItsTarget) {
    GameObject* column = GameObject::Create("column");
    column->transform().position({10, 0, 0});
    VirtualCamera* cam = Camera("player", {0, 0, 0});
    cam->follow = &column->transform();
    cam->followOffset = {0, 0, -10};
    cam->lookAt = &column->transform();
    cam->fieldOfView = 40;
    runtime.Step();
    // Target (10, 0, 0) plus offset (0, 0, -10); the column then lies straight ahead along +z.
    ExpectNear(view(), {10, 0, -10});
    ExpectNear(brain->transform().forward(), {0, 0, 1});
    EXPECT_EQ(brain->Output().fieldOfView, 40);
    column->transform().position({10, 10, 0});
    runtime.Step();
    // The view takes the whole move in one frame, with no lag behind the target.
    ExpectNear(view(), {10, 10, -10});
}

TEST_F(CameraRig, WithoutTargetsTheCameraKeepsItsOwnPlacement) {
    VirtualCamera* cam = Camera("fixed", {3, 4, 5});
    cam->transform().rotation(Euler(30, 0, 0));
    runtime.Step();
    ExpectNear(view(), {3, 4, 5});
    EXPECT_NEAR(Engine::Quaternions::Angle(brain->transform().rotation(), Euler(30, 0, 0)), 0, 0.01f);
}

TEST_F(CameraRig, KeepCurrentOffsetHoldsTheAuthoredDistance) {
    GameObject* column = GameObject::Create("column");
    column->transform().position({1, 0, 1});
    VirtualCamera* cam = Camera("player", {1, 6, -7});
    cam->follow = &column->transform();
    // Must come after follow is set and before the column moves: it stores (1, 6, -7) - (1, 0, 1)
    // = (0, 6, -8). Later (1, 0, 21) plus that offset gives (1, 6, 13).
    cam->KeepCurrentOffset();
    column->transform().position({1, 0, 21});
    runtime.Step();
    ExpectNear(view(), {1, 6, 13});
}

TEST_F(CameraRig, ExtensionsAdjustTheBodyBeforeTheAim) {
    GameObject* target = GameObject::Create("target");
    target->transform().position({0, 0, 10});
    VirtualCamera* cam = Camera("locked", {5, 0, 0});
    cam->lookAt = &target->transform();
    cam->gameObject().AddComponent<PinX>();
    runtime.Step();
    ExpectNear(view(), {0, 0, 0});
    // Aimed from the pinned x of 0, the target is straight ahead. Had the aim come first, from x =
    // 5, the view would be turned towards -x.
    ExpectNear(brain->transform().forward(), {0, 0, 1});
    cam->GetComponent<PinX>()->enabled(false);
    runtime.Step();
    ExpectNear(view(), {5, 0, 0});
}

TEST_F(CameraRig, BlendEasesToTheNewCameraAndEndsExactlyOnIt) {
    brain->defaultBlend = {1, Engine::Ease::Linear};
    VirtualCamera* from = Camera("start", {0, 0, 0});
    from->fieldOfView = 60;
    runtime.Step();
    ExpectNear(view(), {0, 0, 0}); // the first camera is taken at once
    EXPECT_FALSE(brain->IsBlending());
    VirtualCamera* to = Camera("end", {8, 0, 0});
    to->fieldOfView = 40;
    to->transform().rotation(Euler(0, 90, 0));
    // Two frames of 0.25 s are half of the one-second linear blend: x is 4 of 8, the field of view
    // 50 between 60 and 40, the turn 45 of 90 degrees.
    runtime.RunFrames(2);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveCamera(), to);
    ExpectNear(view(), {4, 0, 0});
    EXPECT_NEAR(brain->Output().fieldOfView, 50, 1e-4);
    EXPECT_NEAR(Engine::Quaternions::Angle(brain->transform().rotation(), Euler(0, 45, 0)), 0, 0.05f);
    runtime.RunFrames(2);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(view(), {8, 0, 0});
    // An exact comparison: once the blend is over the output is the new camera's value, not an
    // interpolation that comes close to it.
    EXPECT_EQ(brain->Output().fieldOfView, 40);
    EXPECT_NEAR(Engine::Quaternions::Angle(brain->transform().rotation(), Euler(0, 90, 0)), 0, 0.01f);
}

TEST_F(CameraRig, ZeroLengthBlendCuts) {
    brain->defaultBlend.duration = 0;
    Camera("start", {0, 0, 0});
    runtime.Step();
    Camera("end", {8, 0, 0});
    runtime.Step();
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(view(), {8, 0, 0});
}

TEST_F(CameraRig, WithNoLiveCameraTheViewStaysPut) {
    VirtualCamera* only = Camera("only", {2, 2, 2});
    runtime.Step();
    // Disabling the component is enough to take the camera out of the running; its object stays
    // active.
    only->enabled(false);
    runtime.Step();
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
    ExpectNear(view(), {2, 2, 2});
}

TEST_F(CameraRig, CamerasAndBlendsReadFromContent) {
    VirtualCamera* cam = Camera("player", {0, 0, 0});
    // Refuse makes a key that matches no field an error, so the names in the JSON below must be
    // the registered field names.
    Engine::ReadContext context("Levels/Level_1.json", Engine::ReadContext::UnknownKeys::Refuse);
    context.ReadFields(
        Engine::Json::parse(R"({"priority": 20, "followOffset": [0, 3, -4], "fieldOfView": 45})"), cam,
        VirtualCamera::StaticType());
    // The blend is read as a nested object and its ease by the name of the enumerator.
    context.ReadFields(Engine::Json::parse(R"({"defaultBlend": {"duration": 1.5, "ease": "InOutCubic"}})"),
                       brain, CameraBrain::StaticType());
    EXPECT_EQ(cam->priority, 20);
    EXPECT_EQ(cam->followOffset, Vector3(0, 3, -4));
    EXPECT_EQ(cam->fieldOfView, 45);
    EXPECT_EQ(brain->defaultBlend.duration, 1.5f);
    EXPECT_EQ(brain->defaultBlend.ease, Engine::Ease::InOutCubic);
}

} // namespace

ENGINE_REGISTER(PinX);
