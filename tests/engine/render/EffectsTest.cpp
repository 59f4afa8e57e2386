// Particles and trails in the scene pass: camera-facing quads and strips in their colours and
// sizes, blended over what is behind them and sorted with the other blended objects.
#include "Rendering.h"

#include "engine/anim/Gradient.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Physics.h"

#include <string>

using namespace Engine;
using namespace TestSupport;

namespace {

const Color Blue{0, 0, 1, 1};

class Effects : public Rendering {
protected:
    void SetUp() override {
        // Comes first, because the lines below adjust the camera that the base fixture provides.
        Rendering::SetUp();
        runtime.FrameDuration(0.1);
        camera->orthographic(true);
        // The view is two units high, so the picture has 240 pixels from bottom to top. The pixel
        // offsets in the tests rest on this scale.
        camera->orthographicSize(1); // 120 pixels a unit
    }
    // One particle that stays where it was emitted, at `at`.
    ParticleSystem* Puff(Vector3 at, Color color, float size) {
        GameObject* go = GameObject::Create("puff");
        go->transform().position(at);
        auto* system = go->AddComponent<ParticleSystem>();
        // Leaves the Emit below as the only source of particles, so a half transparent puff is not
        // blended over a second one.
        system->emission.enabled = false;
        system->main.startSpeed = 0;
        // Far longer than these tests run, so the particle does not expire before the picture is
        // taken.
        system->main.startLifetime = 100;
        system->main.startColor = color;
        system->main.startSize = size;
        // Radius 0 and speed 0 work together: the first makes the particle start at the object's
        // position, the second keeps it there.
        system->shape.radius = 0;
        system->Emit(1);
        return system;
    }
    // The mean colour of the few pixels around a world point.
    Color Around(const Texture2D& image, Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        // Two pixels each way is a sixtieth of a unit, which fits inside even the trail's narrow
        // end of 0.1, or 12 pixels.
        return Mean(image, int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    }
};

struct ViewCase {
    const char* name;
    Vector3 position, euler;
};

class ParticleViews : public Effects, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ParticleViews, AParticleIsASquareFacingTheCameraInItsColourAndSize) {
    camera->transform().position(GetParam().position);
    camera->transform().eulerAngles(GetParam().euler);
    Puff({0, 0, 0}, {1, 0.5f, 0, 1}, 0.5f); // 60 pixels across
    const auto image = Frame();
    const int x = Width / 2, y = Height / 2;
    // The square's edges lie 30 pixels from the centre. Sampling stops at 27 inside and starts at
    // 33 outside, which leaves 3 pixels for edge rounding.
    EXPECT_TRUE(Near(Mean(*image, x - 27, y - 27, x + 27, y + 27), {1, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(Mean(*image, x - 40, y + 33, x + 40, y + 40), Black)) << "above";
    EXPECT_TRUE(Near(Mean(*image, x - 40, y - 40, x + 40, y - 33), Black)) << "below";
    EXPECT_TRUE(Near(Mean(*image, x + 33, y - 40, x + 40, y + 40), Black)) << "right";
    EXPECT_TRUE(Near(Mean(*image, x - 40, y - 40, x - 33, y + 40), Black)) << "left";
    EXPECT_EQ(renderer->LastFrame().renderers, 1);
}

// Each pose looks straight at the origin, where the particle sits; 35.26 degrees is the pitch from
// (-3, 3, -3), atan(3 / (3 * sqrt(2))). In the rolled pose a square fixed in the world would reach
// about 41 pixels out and show in the black bands.
INSTANTIATE_TEST_SUITE_P(Cameras, ParticleViews,
                         ::testing::Values(ViewCase{"Ahead", {0, 0, -5}, {0, 0, 0}},
                                           ViewCase{"FromAbove", {0, 5, 0}, {90, 0, 0}},
                                           ViewCase{"FromAboveAtASlant", {-3, 3, -3}, {35.26f, 45, 0}},
                                           ViewCase{"Rolled", {0, 0, -5}, {0, 0, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SortCase {
    const char* name;
    float particleZ, glassZ; // a half white particle, a half blue transparent quad, over red at 10
    Color expected;
};

class BlendedOrder : public Effects, public ::testing::WithParamInterface<SortCase> {};

TEST_P(BlendedOrder, ParticlesSortWithTransparentMeshesFarthestFirst) {
    const SortCase& c = GetParam();
    Shape("Quad", Paint(Red), {0, 0, 10}, Vector3(4));
    Material* glass = Paint({0, 0, 1, 0.5f});
    glass->transparent(true);
    Shape("Quad", glass, {0, 0, c.glassZ});
    Puff({0, 0, c.particleZ}, {1, 1, 1, 0.5f}, 1);
    EXPECT_TRUE(Near(Centre(*Frame()), c.expected, 0.03f));
}

// Each layer mixes half of itself with what is there. White over red gives (1, 0.5, 0.5), and blue
// over that (0.5, 0.25, 0.75). The other way round, blue over red gives (0.5, 0, 0.5), and white
// over that (0.75, 0.5, 0.75). At depth 12 the red quad hides the particle, which leaves blue over
// red alone.
INSTANTIATE_TEST_SUITE_P(Depths, BlendedOrder,
                         ::testing::Values(SortCase{"ParticleBehindTheGlass", 6, 4, {0.5f, 0.25f, 0.75f, 1}},
                                           SortCase{"ParticleBeforeTheGlass", 4, 6, {0.75f, 0.5f, 0.75f, 1}},
                                           SortCase{
                                               "ParticleBehindTheOpaqueQuad", 12, 4, {0.5f, 0, 0.5f, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Effects, OnlyEnabledSystemsOnTheCameraLayersInViewAreDrawn) {
    ParticleSystem* puff = Puff({0, 0, 5}, Blue, 0.5f);
    puff->gameObject().layer(LayerMask::NameToLayer("Water"));
    camera->cullingMask(~LayerMask::GetMask({"Water"}));
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
    // All bits set: every layer is drawn, so the same puff must now appear.
    camera->cullingMask(-1);
    EXPECT_TRUE(Near(Centre(*Frame()), Blue));
    puff->transform().position({0, 0, -5});
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
    EXPECT_EQ(renderer->LastFrame().renderers, 0) << "behind the camera: culled";
    // Back in view before it is disabled, so that only the disabling can explain the black
    // picture.
    puff->transform().position({0, 0, 5});
    puff->enabled(false);
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
}

class TrailViews : public Effects, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(TrailViews, ATrailIsAStripFacingTheCameraInItsColoursAndWidths) {
    camera->transform().position(GetParam().position);
    camera->transform().eulerAngles(GetParam().euler);
    auto* trail = GameObject::Create("shell")->AddComponent<TrailRenderer>();
    // The eleven steps below take 1.1 seconds at 0.1 a frame, so no point laid in the loop has
    // reached this age when it ends.
    trail->time = 1.5f;
    // Half the distance moved in a frame, so each move is long enough to lay a new point.
    trail->minVertexDistance = 0.05f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.1f;
    trail->colorGradient = Gradient::Between(Red, Blue);
    // Along x through the middle of the view, a tenth of a unit a frame.
    for (int i = 0; i <= 10; ++i) {
        trail->transform().position({-0.5f + 0.1f * static_cast<float>(i), 0, 0});
        runtime.Step();
    }
    const auto image = Frame();
    // Stops the test if the trail is too short, because the indices below count from both ends and
    // must stay in range.
    ASSERT_GE(trail->positionCount(), 10);
    // Points inside the strip (the newest two lie together at its end).
    for (int k : {1, trail->positionCount() / 2, trail->positionCount() - 3}) {
        const Vector3 point = trail->Points()[static_cast<std::size_t>(k)].position;
        const Vector3 p = camera->WorldToScreenPoint(point);
        EXPECT_TRUE(Near(Around(*image, point), trail->ColorAt(k), 0.06f)) << "point " << k;
        // The strip's height on screen at that point: its width, whichever way the camera looks.
        int covered = 0;
        // The strip runs level across the picture, so the lit pixels in one column measure its
        // width.
        for (int y = 0; y < Height; ++y)
            covered += Brightness(image->GetPixel(int(p.x), y)) > 0.1f;
        // At 120 pixels a unit the width runs from 12 pixels at the old end to 48 at the new one.
        EXPECT_NEAR(covered, trail->WidthAt(k) * 120, 2.5) << "point " << k;
    }
    // Points are kept oldest first, while the gradient and the widths start at the newest: low
    // indices are blue and narrow, high ones red and wide.
    EXPECT_GT(trail->ColorAt(1).b, 0.5f) << "the old end is blue";
    EXPECT_GT(trail->ColorAt(trail->positionCount() - 2).r, 0.8f) << "the new end red";
}

// Both poses keep the world's x axis level on the screen. A rolled camera would make each column
// cut the strip at a slant and count too many pixels.
INSTANTIATE_TEST_SUITE_P(Cameras, TrailViews,
                         ::testing::Values(ViewCase{"Ahead", {0, 0, -5}, {0, 0, 0}},
                                           ViewCase{"FromAbove", {0, 5, 0}, {90, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
