/*
 * Plays reward sprites from pop-in to landing and checks scales, places and event times, then
 * reads the vertices that an outline adds to an image. A spawn call scatters sprites under a
 * parent, grows them one after another and flies them to a target; each landing raises a hit, and
 * the run raises one event as the moving starts and one on completion. Landed sprites stay under
 * the parent, hidden, for later calls to take. The outline tests rebuild the image's mesh and
 * compare it corner by corner with the plain one.
 */
#include "GuiFixture.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "gui/CustomOutline.h"
#include "gui/RewardAnimator.h"

#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Engine::Vector3;
using Selvane::Common::UI::RewardAnimator;
using Selvane::Common::UI::RewardFX;

class Rewards : public TestSupport::FrameworkTest {
protected:
    Rewards() {
        // A fixed seed makes the random scatter the same on each run.
        Engine::Random::InitState(3);
        runtime.FrameDuration(0.05);
        parent = Engine::GameObject::Create("parent")->AddComponent<Engine::RectTransform>();
        // Away from the origin, so that a mix-up of world and local positions shows in the
        // results.
        parent->position({100, 100, 0});
        target = Engine::GameObject::Create("target")->AddComponent<Engine::RectTransform>();
        target->position({400, 900, 0});
        Engine::GameObject* sprite = Engine::GameObject::Create("coin");
        sprite->SetActive(false);
        sprite->AddComponent<Engine::RectTransform>();
        sprite->AddComponent<Engine::Image>();
        // The cast holds only because the RectTransform was added above and has become the
        // object's transform.
        templateRect = static_cast<Engine::RectTransform*>(&sprite->transform());
    }
    // Call it once per test: a second call would replace `animator` while the handlers of both
    // kept writing to the same lists.
    RewardAnimator& Animator(bool ignoreTimeScale = false) {
        animator = Spawn<RewardAnimator>("rewards", [&](RewardAnimator& r) {
            SetField(r, "ignoreTimeScale", ignoreTimeScale);
            r.rewardPrefab = templateRect;
            r.rewardParent = parent;
            r.target = target;
        });
        hit = [this] { hits.push_back(Engine::Time::time()); };
        animator->OnTargetHit() += hit;
        subscriptions.Add(animator->OnComplete.Subscribe(
            [this](Engine::Unit) { completed.push_back(Engine::Time::time()); }));
        subscriptions.Add(animator->OnMoveAnimationStarted.Subscribe(
            [this](Engine::Unit) { moving.push_back(Engine::Time::time()); }));
        return *animator;
    }
    // In the order of the parent's children, which the tests take as the order of spawning. A
    // child without a RewardFX would appear as null.
    std::vector<RewardFX*> Sprites() const {
        std::vector<RewardFX*> out;
        for (Engine::Transform* child : parent->Children())
            out.push_back(child->gameObject().GetComponent<RewardFX>());
        return out;
    }
    // Runs until `seconds` of game time have passed since `from`.
    void RunUntil(float from, float seconds) {
        // The small slack keeps rounding in the summed frame times from costing an extra frame. A
        // moment already past returns at once without a step.
        while (Engine::Time::time() - from < seconds - 1e-4f)
            runtime.Step();
    }

    Engine::RectTransform *parent, *target, *templateRect;
    RewardAnimator* animator = nullptr;
    Quarvin::Utils::Action<> hit;
    Engine::CompositeDisposable subscriptions;
    std::vector<float> hits, completed, moving;
};

TEST_F(Rewards, SpritesPopInOneAfterAnotherSmallerEachTimeThenFlyToTheTarget) {
    RewardAnimator& rewards = Animator();
    const float start = Engine::Time::time();
    rewards.SpawnReward(5);
    const std::vector<RewardFX*> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 5u);
    for (const RewardFX* fx : sprites)
        EXPECT_LE(glm::length(fx->rectTransform->anchoredPosition()), 0.5f) << "scattered around the origin";
    for (int i = 0; i < 5; ++i) {
        // From the second sprite on, this wait is already over: after sprite 0 the clock stands at
        // 0.35 s, beyond the 0.25 s asked for sprite 1. That is still before sprite 2 starts at
        // 0.4 s, so the check on the next one holds.
        RunUntil(start, 0.2f * i + 0.05f);
        EXPECT_GT(sprites[i]->transform().localScale().x, 0) << "sprite " << i << " has begun to grow";
        if (i + 1 < 5) {
            EXPECT_EQ(sprites[i + 1]->transform().localScale().x, 0) << "the next has not";
        }
        RunUntil(start, 0.2f * i + 0.35f); // grown, and floating
        // The full size falls by 0.1 with each sprite: 1.8 for the first, 1.4 for the fifth.
        EXPECT_NEAR(sprites[i]->transform().localScale().x, 1.8f - 0.1f * i, 1e-4f);
        EXPECT_EQ(sprites[i]->transform().localScale().z, 0);
    }
    RunUntil(start, 1.35f);
    ASSERT_EQ(moving.size(), 1u);
    EXPECT_NEAR(moving[0] - start, 1.3f, 0.051f);
    RunUntil(start, 2.45f);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_NEAR(completed[0] - start, 2.4f, 0.051f);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_NEAR(hits[0] - start, 1.4f, 0.051f) << "scale-in, float and flight of the first";
    // A landed sprite is hidden through its alpha and marked inactive but not destroyed, which is
    // what makes it ready for reuse.
    for (RewardFX* fx : sprites) {
        EXPECT_FALSE(fx->isActive);
        EXPECT_EQ(fx->canvasGroup->alpha(), 0);
        EXPECT_NEAR(fx->transform().position().x, 400, 1e-2f) << "landed on the target";
        EXPECT_NEAR(fx->transform().position().y, 900, 1e-2f);
    }
}

TEST_F(Rewards, SpritesInFlightAreNotReusedAndLandedOnesAre) {
    RewardAnimator& rewards = Animator();
    rewards.SpawnReward(5);
    // Half a second in, the first five are still on their way, so the second call has to create
    // five of its own.
    runtime.RunFrames(10);
    rewards.SpawnReward(5);
    EXPECT_EQ(Sprites().size(), 10u);
    // These 60 frames are 3 s, more than the 2.4 s a run of five takes, so all ten have landed and
    // seven of them can serve the next call.
    runtime.RunFrames(60);
    rewards.SpawnReward(7);
    EXPECT_EQ(Sprites().size(), 10u) << "none created while ten wait";
    EXPECT_FALSE(Failures());
}

TEST_F(Rewards, DisablingDropsTheTimersButNotTheFlights) {
    RewardAnimator& rewards = Animator();
    rewards.SpawnReward(3);
    // One second in, before the first landing and before either event has been raised. The flights
    // then go on by themselves, so the hits still arrive while both events stay out.
    runtime.RunFrames(20);
    rewards.enabled(false);
    runtime.RunFrames(60);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(moving.empty());
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(Rewards, IgnoringTheTimeScaleItPlaysWhileTheGameIsPaused) {
    RewardAnimator& rewards = Animator(true);
    // With game time stopped, the times stored by the handlers would all be equal, so this test
    // only counts them. The 50 frames are 2.5 s of unscaled time.
    Engine::Time::timeScale(0);
    rewards.SpawnReward(2);
    runtime.RunFrames(50);
    Engine::Time::timeScale(1);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(completed.size(), 1u);
}

// Sprite 18 is the first whose size works out at zero, 1.8 - 1.8. Sprite 24 would get -0.6, and a
// negative scale draws the image mirrored, so the size has to stop at zero.
TEST_F(Rewards, ALongRowNeverTurnsInsideOut) {
    RewardAnimator& rewards = Animator();
    rewards.SpawnReward(25);
    runtime.RunFrames(25); // every scale-in has ended
    for (RewardFX* fx : Sprites())
        EXPECT_GE(fx->transform().localScale().x, 0);
    EXPECT_EQ(Sprites().back()->transform().localScale().x, 0) << "1.8 - 24 x 0.1 is below nothing";
}

TEST_F(Rewards, TheSecondFormScattersAroundAWorldPointAndLandsBesideTheGivenTarget) {
    RewardAnimator& rewards = Animator();
    rewards.targetOffset = {10, -5, 0};
    Engine::GameObject* other = Engine::GameObject::Create("other");
    other->transform().position({300, 300, 0});
    rewards.SpawnReward(2, Vector3(200, 200, 0), other->transform());
    for (RewardFX* fx : Sprites())
        EXPECT_LE(glm::length(fx->transform().position() - Vector3(200, 200, 0)), 0.5f);
    runtime.RunFrames(60);
    for (RewardFX* fx : Sprites()) {
        // World 300 less the parent's 100 is 200 in the parent's space; the offset then gives 210
        // across and 195 up.
        EXPECT_NEAR(fx->transform().localPosition().x, 300 - 100 + 10, 1e-2f)
            << "in the parent's space, offset";
        EXPECT_NEAR(fx->transform().localPosition().y, 300 - 100 - 5, 1e-2f);
    }
}

TEST_F(Rewards, WithoutATargetNothingIsSpawnedAndItSaysWhy) {
    RewardAnimator& rewards = Animator();
    rewards.target = nullptr;
    // The target is checked before anything is created: one error and no sprites, not sprites with
    // nowhere to fly.
    rewards.SpawnReward(3);
    EXPECT_TRUE(Sprites().empty());
    EXPECT_EQ(Errors("a reward needs its target"), 1);
}

// One quad of 6 triangle-list corners, drawn by an image with the outline.
class Outline : public TestSupport::FrameworkTest {
protected:
    Outline() {
        auto* object = Engine::GameObject::Create("icon");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->sizeDelta({10, 10});
        image = object->AddComponent<Engine::Image>();
        // Half transparent, so the tests can see whether a colour keeps the graphic's alpha or
        // replaces it.
        image->color({1, 1, 1, 0.5f});
        outline = object->AddComponent<Selvane::Common::Modules::UI::CustomOutline>();
        outline->effectColor({0, 0, 0, 1});
    }
    std::vector<Engine::UIVertex> Stream() {
        std::vector<Engine::UIVertex> stream;
        // Forces the mesh to be built anew, so that changes made to the outline since the last
        // call are in the stream.
        image->SetVerticesDirty();
        image->GetMesh().GetUIVertexStream(stream);
        return stream;
    }
    Engine::Image* image;
    Selvane::Common::Modules::UI::CustomOutline* outline;
};

TEST_F(Outline, EightOffsetCopiesInTheEffectColourUnderTheGraphic) {
    outline->enabled(false);
    const std::vector<Engine::UIVertex> plain = Stream();
    ASSERT_EQ(plain.size(), 6u);
    outline->enabled(true);
    const std::vector<Engine::UIVertex> out = Stream();
    ASSERT_EQ(out.size(), 54u);
    // Four diagonal copies at 3 and four along the axes at 1.5 times that, 4.5. The order matters,
    // as the loop compares copy by copy.
    const Engine::Vector2 offsets[] = {{3, 3},    {3, -3},   {-3, 3},    {-3, -3},
                                       {0, 4.5f}, {4.5f, 0}, {-4.5f, 0}, {0, -4.5f}};
    for (std::size_t copy = 0; copy < 9; ++copy)
        for (std::size_t k = 0; k < 6; ++k) {
            const Engine::UIVertex& v = out[copy * 6 + k];
            // Eight copies and the graphic make 9 x 6 = 54 corners. The graphic comes last in the
            // stream, from corner 48 on, and is therefore drawn over the others.
            const Engine::Vector2 moved = copy < 8 ? offsets[copy] : Engine::Vector2(0);
            EXPECT_EQ(Engine::Vector2(v.position), Engine::Vector2(plain[k].position) + moved)
                << copy << "/" << k;
            // The alpha is the product of both: 1 x 0.5 x 255 = 127.5, rounded to 128.
            const Engine::Color32 expected = copy < 8 ? Engine::Color32{0, 0, 0, 128} : plain[k].color;
            EXPECT_EQ(v.color, expected) << "the outline's alpha follows the graphic's";
        }
}

TEST_F(Outline, TheGlintColoursTheChosenCornersOfTheTopCopyOnly) {
    outline->glintEffect = true;
    outline->glintVertex = 0;
    outline->glintWidth = 1;
    outline->glintColor = {1, 0.8f, 0, 1};
    const std::vector<Engine::UIVertex> out = Stream();
    const Engine::Color32 glint = Engine::Color32::From({1, 0.8f, 0, 1});
    // A width of 1 takes one neighbour on each side of corner 0, and the count wraps round the six
    // corners, so the one before 0 is 5. The glint keeps its own full alpha here and does not take
    // on the graphic's half.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(out[48 + k].color == glint, k == 5 || k == 0 || k == 1) << "corner " << k;
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_NE(out[i].color, glint);
}

} // namespace
