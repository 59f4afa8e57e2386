/*
 * Poses objects by sampling clips directly, with no frames run: a test sets the time, weight and
 * enabled flag of an AnimationState, calls Sample and reads the transforms. The fixture holds one
 * object with a child "Body" and two clips with the same curves, "open" and "close". The last test
 * leaves the component out and samples a clip straight onto a transform.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Vector3;

// A clip that stretches the child "Body" along y from 1 to 2 and turns the root to 90 degrees.
std::shared_ptr<AnimationClip> Open() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "open";
    clip->length = 1;
    // The third curve names a child that the fixture never creates, so each sampling also shows
    // that an unknown path is passed over without harm to the other curves.
    clip->curves = {{"Body", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 2)},
                    {"", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0, 0, 1, 90)},
                    {"Missing", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(5)}};
    return clip;
}

class LegacyAnimation : public ::testing::Test {
protected:
    LegacyAnimation() {
        Engine::GameObject* root = Engine::GameObject::Create("screen");
        body = &Engine::GameObject::Create("Body", &root->transform())->transform();
        animation = root->AddComponent<Engine::Animation>();
        animation->AddClip(Open());
        // Copied before it is renamed, as changing the shared clip would rename "open" too.
        auto close = std::make_shared<AnimationClip>(*Open());
        close->name = "close";
        animation->AddClip(close);
    }
    Engine::Runtime runtime;
    Engine::Transform* body;
    Engine::Animation* animation;
};

TEST_F(LegacyAnimation, SamplesAnEnabledStateAtItsNormalisedTime) {
    Engine::AnimationState* open = animation->State("open");
    ASSERT_NE(open, nullptr);
    // The clip is one second long, so 0.5 is also its time: Body's y scale is halfway from 1 to 2,
    // and the root has turned 45 of 90 degrees.
    open->normalizedTime(0.5f);
    open->weight = 1;
    open->enabled = true;
    animation->Sample();
    EXPECT_FLOAT_EQ(body->localScale().y, 1.5f);
    EXPECT_NEAR(Engine::Quaternions::Angle(animation->transform().localRotation(),
                                           Engine::Quaternions::Euler(0, 45, 0)),
                0, 0.01f);
    EXPECT_EQ(open->time, 0.5f);
    EXPECT_EQ(open->length(), 1);
}

TEST_F(LegacyAnimation, OnlyEnabledWeightedStatesMoveThePose) {
    Engine::AnimationState* open = animation->StateAt(0);
    open->normalizedTime(1);
    open->weight = 1;
    animation->Sample();
    EXPECT_EQ(body->localScale().y, 1) << "not enabled";
    open->enabled = true;
    // The weight blends from the present scale of 1 towards the clip's 2: 1 + 0.5 * (2 - 1) = 1.5.
    open->weight = 0.5f;
    animation->Sample();
    EXPECT_FLOAT_EQ(body->localScale().y, 1.5f) << "half way to the clip's value";
}

TEST_F(LegacyAnimation, FindsClipsByNameAndPosition) {
    EXPECT_EQ(animation->ClipCount(), 2);
    EXPECT_EQ(animation->StateAt(1)->name(), "close");
    // Positions follow the order of AddClip from 0; one outside the range gives null, not an
    // exception.
    EXPECT_EQ(animation->StateAt(2), nullptr);
    EXPECT_EQ(animation->StateAt(-1), nullptr);
    EXPECT_EQ(animation->State("idle"), nullptr);
}

TEST(AnimationClipSampling, LoopingClipsWrapAndOthersHoldTheirEnds) {
    Engine::Runtime runtime;
    Engine::Transform& t = Engine::GameObject::Create("t")->transform();
    AnimationClip clip{
        "spin", 2, true, {{"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 2, 4)}}};
    // Time 5 in a loop of 2 wraps to 1, halfway to 4; without the loop it is held at 2, the last
    // key.
    clip.Sample(t, 5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 2);
    clip.loop = false;
    clip.Sample(t, 5);
    EXPECT_FLOAT_EQ(t.localPosition().x, 4);
}

} // namespace
