/*
 * Checks the camera's conversions between world, screen and viewport, then how the main camera is
 * chosen and how a render target changes the pixel size. The fixture opens a null renderer of 540
 * by 960, so expected pixels can be worked out by hand: the centre is (270, 480) and y grows
 * upwards. A screen point carries its depth ahead of the camera in z, which is what lets
 * ScreenToWorldPoint undo WorldToScreenPoint.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// The tolerance is absolute and applies to each axis, so callers with large values have to widen
// it.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Cameras : public ::testing::Test {
protected:
    Camera* Make(const char* name, Vector3 position, Vector3 euler, bool orthographic = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().position(position);
        go->transform().eulerAngles(euler);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic(orthographic);
        return cam;
    }
    Runtime runtime;
    // Declared after the runtime, so it is destroyed before it.
    std::unique_ptr<RenderSystem> renderer = RenderSystem::OpenNull(540, 960);
};

TEST_F(Cameras, APointStraightAheadIsTheScreenCentreAndAxesKeepTheirSides) {
    Camera* cam = Make("cam", {0, 0, 0}, {0, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    const Vector3 right = cam->WorldToScreenPoint({1, 0, 10}), up = cam->WorldToScreenPoint({0, 1, 10});
    EXPECT_GT(right.x, 270);
    EXPECT_NEAR(right.y, 480, 1e-3);
    EXPECT_GT(up.y, 480);
    // 60 degrees of vertical view: the top edge of the screen at distance d is d * tan(30).
    ExpectNear(cam->WorldToScreenPoint({0, 10 * std::tan(glm::radians(30.0f)), 10}), {270, 960, 10});
    cam->orthographic(true);
    // The size is half the height in world units, so y = 5 lies on the top edge at 960. Depth no
    // longer matters to x and y, only to z.
    cam->orthographicSize(5);
    ExpectNear(cam->WorldToScreenPoint({0, 5, 3}), {270, 960, 3});
    // Half the width is 5 * 540 / 960.
    ExpectNear(cam->WorldToScreenPoint({-2.8125f, -5, 3}), {0, 0, 3});
}

TEST_F(Cameras, OneDrawingIntoASmallerTextureConvertsScreenPointsAsOneDrawingToTheScreen) {
    Camera* screen = Make("screen", {1, 2, -3}, {20, 10, 0});
    Camera* lowRes = Make("low", {1, 2, -3}, {20, 10, 0});
    // Half the screen each way and of the same shape, as 270 / 480 equals 540 / 960. Points given
    // in the texture's own pixels would come out at half the other camera's x and y.
    RenderTexture half(270, 480, 24);
    lowRes->targetTexture(&half);
    for (const Vector3 world : {Vector3(0, 0, 5), Vector3(2, -1, 8), Vector3(-3, 1, 4)})
        ExpectNear(lowRes->WorldToScreenPoint(world), screen->WorldToScreenPoint(world));
    const Ray a = screen->ScreenPointToRay({400, 100, 0}), b = lowRes->ScreenPointToRay({400, 100, 0});
    ExpectNear(a.origin, b.origin);
    ExpectNear(a.direction, b.direction);
}

struct RoundTrip {
    const char* name;
    Vector3 position, euler;
    bool orthographic;
};

class ScreenWorldRoundTrip : public Cameras, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ScreenWorldRoundTrip, PointsComeBackAndRaysPassThroughThem) {
    const RoundTrip& c = GetParam();
    Camera* cam = Make("cam", c.position, c.euler, c.orthographic);
    for (Vector3 screen :
         {Vector3(0, 0, 5), Vector3(540, 960, 12), Vector3(100, 800, 0.5f), Vector3(270, 480, 40)}) {
        const Vector3 world = cam->ScreenToWorldPoint(screen);
        // The tolerance grows with depth, from 0.002 up to depth 1 to 0.08 at depth 40, since
        // rounding errors grow with the distance.
        ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
        const Ray ray = cam->ScreenPointToRay(screen);
        const Vector3 toWorld = world - ray.origin;
        // The cross product vanishes for a point on the ray's line, but also for one behind its
        // origin; the dot product below rules that out.
        EXPECT_NEAR(glm::length(glm::cross(toWorld, ray.direction)), 0, 1e-3f * glm::length(toWorld) + 1e-4f);
        EXPECT_GE(glm::dot(toWorld, ray.direction), -1e-3f) << "the point lies ahead of the ray";
    }
    // A viewport corner is the screen corner.
    ExpectNear(cam->WorldToViewportPoint(cam->ScreenToWorldPoint({540, 0, 7})), {1, 0, 7});
}

INSTANTIATE_TEST_SUITE_P(Cameras, ScreenWorldRoundTrip,
                         ::testing::Values(RoundTrip{"Straight", {0, 0, 0}, {0, 0, 0}, false},
                                           RoundTrip{"LookingDownOnTheGrid", {0, 12, -8}, {55, 10, 0}, false},
                                           RoundTrip{"Rolled", {3, 1, 2}, {-20, 200, 30}, false},
                                           RoundTrip{"OrthographicTopDown", {0, 20, 0}, {90, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cameras, TheRayThroughAnObjectsScreenPointHitsIt) {
    Camera* cam = Make("cam", {0, 10, -10}, {45, 0, 0});
    GameObject* cell = GameObject::Create("cell");
    cell->transform().position({2, 0, 3});
    cell->AddComponent<BoxCollider>();
    // The middle of the box's top face. The camera looks down from above, so the ray meets this
    // face first and the hit must be the same point.
    const Vector3 screen = cam->WorldToScreenPoint({2, 0.5f, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay(screen), hit));
    EXPECT_EQ(&hit.transform(), &cell->transform());
    ExpectNear(hit.point, {2, 0.5f, 3});
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMain) {
    Camera* other = Make("other", {0, 0, 0}, {0, 0, 0});
    // The camera is enabled but not tagged, and being the only one does not make it the main
    // camera.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first", {0, 0, 0}, {0, 0, 0});
    Camera* second = Make("second", {0, 0, 0}, {0, 0, 0});
    first->gameObject().tag("MainCamera");
    second->gameObject().tag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Switching off the whole object counts like disabling the camera: it drops out of both main
    // and allCameras.
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(Cameras, ATargetTextureSetsThePixelSize) {
    Camera* cam = Make("cam", {0, 0, 0}, {0, 0, 0});
    RenderTexture half(270, 480, 24);
    cam->targetTexture(&half);
    EXPECT_EQ(cam->pixelWidth(), 270);
    EXPECT_TRUE(half.Create()) << "the null device pretends to make targets";
    // Changed while the texture is still the target, so the height read after it is released must
    // be the screen's current one, not a remembered 960.
    Screen::SetResolution(1080, 1920);
    cam->targetTexture(nullptr);
    EXPECT_EQ(cam->pixelHeight(), 1920);
    // The resolution is set through a static call, so it is put back for whatever runs later in
    // the same process.
    Screen::SetResolution(540, 960);
}

} // namespace
