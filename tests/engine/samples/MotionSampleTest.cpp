// The motion sample scene drawn offscreen at two moments: a bobbing rider carried along its track
// with an exhaust behind it, watched by a virtual camera through the main camera. Between the two
// screenshots the rider and its exhaust move along the track; the sky and the far ground stay put.
#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/render/RenderCameraLens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using TestSupport::Distance;
using TestSupport::Mean;

namespace {

constexpr int Width = 270, Height = 480;

// Bobs its object up and down from its first frame on (scene files cannot start tweens yet).
class Bob final : public Behaviour {
    ENGINE_TYPE(Bob, Behaviour)
public:
    float height = 0.4f;
    float period = 1; // seconds up and down again

protected:
    void Start() override {
        Tweens::LocalMoveY(transform(), transform().localPosition().y + height, period / 2)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
};

ENGINE_REGISTER(Bob);

class MotionSample : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = TestSupport::OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        runtime.FrameDuration(0.05);
        Resources::Root(TANKMERGE_ASSETS);
        SceneManager::LoadScene("MotionSample");
        camera = Camera::main();
        ASSERT_TRUE(camera);
        UseRenderCamera(*camera->gameObject().GetComponent<CameraBrain>(), *camera);
        rider = GameObject::Find("Rider");
        ASSERT_TRUE(rider);
        body = rider->transform().Find("Body");
        body->gameObject().AddComponent<Bob>();
        exhaust = rider->transform().Find("Exhaust")->gameObject().GetComponent<ParticleSystem>();
    }
    void TearDown() override {
        renderer.reset();
        RenderSettings::Reset();
        Resources::UnloadAll();
    }

    std::unique_ptr<Texture2D> Frame() { return TestSupport::NextFrame(runtime); }

    Runtime runtime;
    std::unique_ptr<RenderSystem> renderer;
    Camera* camera = nullptr;
    GameObject* rider = nullptr;
    Transform* body = nullptr;
    ParticleSystem* exhaust = nullptr;
};

bool IsRider(const Color& c) {
    return c.r > 0.45f && c.g < 0.3f && c.b < 0.3f;
}
bool IsExhaust(const Color& c) {
    return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f;
}
bool IsGrass(const Color& c) {
    return c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}

// Where the exhaust shows: how many pixels, and their mean position.
struct Ink {
    int pixels = 0;
    Vector2 centre{0};
};

Ink Exhaust(const Texture2D& image, int y0, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsExhaust(image.GetPixel(x, y))) {
                ++ink.pixels;
                ink.centre += Vector2(static_cast<float>(x), static_cast<float>(y));
            }
    if (ink.pixels) ink.centre /= static_cast<float>(ink.pixels);
    return ink;
}

TEST_F(MotionSample, TwoMomentsDifferAlongTheTrackAndNowhereElse) {
    // Over the first second the body bobs its full height.
    float low = body->localPosition().y, high = low;
    for (int i = 0; i < 20; ++i) {
        runtime.Step();
        low = std::min(low, body->localPosition().y);
        high = std::max(high, body->localPosition().y);
    }
    EXPECT_NEAR(high - low, 0.4f, 0.02f);
    const auto first = Frame();
    const Vector3 early = camera->WorldToScreenPoint(body->position());
    runtime.RunFor(2);
    const auto second = Frame();
    const Vector3 late = camera->WorldToScreenPoint(body->position());

    // The main camera was placed by the virtual camera and took its field of view.
    auto* track = GameObject::Find("Track Camera")->GetComponent<VirtualCamera>();
    EXPECT_EQ(camera->fieldOfView(), track->fieldOfView);
    EXPECT_LT(glm::length(camera->transform().position() - track->transform().position()), 1e-4f);

    // The rider left its first place for a new one, well apart on screen.
    const auto around = [](const Texture2D& image, Vector3 p) {
        return Mean(image, int(p.x) - 3, int(p.y) - 3, int(p.x) + 3, int(p.y) + 3);
    };
    EXPECT_GT(glm::length(Vector2(late) - Vector2(early)), 40);
    EXPECT_TRUE(IsRider(around(*first, early)));
    EXPECT_TRUE(IsGrass(around(*second, early)));
    EXPECT_TRUE(IsRider(around(*second, late)));
    EXPECT_TRUE(IsGrass(around(*first, late)));

    // Its exhaust is drawn behind it both times and went with it.
    ASSERT_GT(exhaust->particleCount(), 0);
    const Ink before = Exhaust(*first, 0, Height), after = Exhaust(*second, 0, Height);
    EXPECT_GT(before.pixels, 200);
    EXPECT_GT(after.pixels, 200);
    EXPECT_LT(glm::length(after.centre - Vector2(late)), 50) << "the exhaust trails the rider";
    EXPECT_GT(glm::length(after.centre - before.centre), 40);

    // The sky and the near ground, away from the track, did not change.
    const Color skyBefore = Mean(*first, 0, Height - 40, Width, Height),
                skyAfter = Mean(*second, 0, Height - 40, Width, Height);
    EXPECT_GT(skyBefore.b, skyBefore.r + 0.1f) << "sky";
    EXPECT_LT(Distance(skyBefore, skyAfter), 0.01f);
    const Color groundBefore = Mean(*first, 0, 0, Width, 60), groundAfter = Mean(*second, 0, 0, Width, 60);
    EXPECT_TRUE(IsGrass(groundBefore));
    EXPECT_LT(Distance(groundBefore, groundAfter), 0.01f);
    EXPECT_EQ(Exhaust(*first, Height - 40, Height).pixels + Exhaust(*second, 0, 60).pixels, 0);
}

} // namespace
