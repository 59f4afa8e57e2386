/*
 * Plays named clips on an Animation component and checks how playback starts, runs, stops and
 * rewinds. The fixture puts three copies of one slide on a single object, with c on layer 1 apart
 * from a and b; the tests call Play, let the runtime run frames and read the pose back through the
 * local x. As x is ten times the clip's time, it shows where the clip stands.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::PlayMode;

// A clip of one second that moves the root's local x from 0 to 10.
std::shared_ptr<AnimationClip> Slide(const std::string& name, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1;
    clip->loop = loop;
    // The empty path aims the curve at the object that carries the Animation; the numbers are the
    // time and value of the first key, then of the last.
    clip->curves = {{"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 10)}};
    return clip;
}

// Frames of a quarter second, so that the clip's time is easy to follow.
class PlayingClips : public ::testing::Test {
protected:
    PlayingClips() {
        runtime.FrameDuration(0.25);
        animation = Engine::GameObject::Create("turret")->AddComponent<Engine::Animation>();
        for (const char* name : {"a", "b", "c"})
            animation->AddClip(Slide(name));
        animation->State("c")->layer = 1;
    }
    float X() const { return animation->transform().localPosition().x; }
    // The order is a, b, c whatever order the clips were started in, so expected lists must be
    // written that way.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const char* name : {"a", "b", "c"})
            if (animation->IsPlaying(name)) names.emplace_back(name);
        return names;
    }

    Engine::Runtime runtime;
    Engine::Animation* animation;
};

TEST_F(PlayingClips, AClipRunsOnGameTimeShowsItsLastPoseAndStops) {
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("a"));
    EXPECT_TRUE(animation->IsPlaying("a"));
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(X(), 5);
    Engine::Time::timeScale(0);
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(X(), 5) << "a stopped clock holds the clip";
    Engine::Time::timeScale(1);
    // Two frames bring the time from 0.5 to the length of 1 and the third goes past it.
    runtime.RunFrames(3);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->State("a")->time, 0) << "rewound";
}

TEST_F(PlayingClips, ALoopingClipGoesOnPastItsLength) {
    animation->AddClip(Slide("spin", true));
    animation->Play("spin");
    // 5 * 0.25 s is 1.25 s, which wraps to 0.25 s and so to x = 2.5.
    runtime.RunFrames(5);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(PlayingClips, PlayingAgainGoesOnAndAStoppedClipStartsAfresh) {
    animation->Play("a");
    runtime.RunFrames(2);
    animation->Play("a");
    EXPECT_FLOAT_EQ(animation->State("a")->time, 0.5f);
    animation->State("b")->time = 0.7f; // posed by hand, not playing
    animation->Play("b");
    EXPECT_EQ(animation->State("b")->time, 0);
}

TEST_F(PlayingClips, AnUnknownNameChangesNothing) {
    animation->Play("a");
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_FALSE(animation->IsPlaying("missing"));
    EXPECT_EQ(Playing(), std::vector<std::string>{"a"});
}

struct ModeCase {
    const char* name;
    PlayMode mode;
    std::vector<std::string> playing; // after playing b while a and c play
};
// PlayingClips already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class PlayModes : public PlayingClips, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlayModes, StopTheClipsTheyName) {
    animation->Play("a");
    animation->Play("c");
    // This frame moves a to 0.25 s; without it the rewind check at the end would prove nothing.
    runtime.Step();
    ASSERT_EQ(Playing(), (std::vector<std::string>{"a", "c"})) << "c is on a layer of its own";
    animation->Play("b", GetParam().mode);
    EXPECT_EQ(Playing(), GetParam().playing);
    EXPECT_EQ(animation->State("a")->time, 0) << "a stopped clip rewinds";
}
INSTANTIATE_TEST_SUITE_P(Cases, PlayModes,
                         ::testing::Values(ModeCase{"StopSameLayer", PlayMode::StopSameLayer, {"b", "c"}},
                                           ModeCase{"StopAll", PlayMode::StopAll, {"b"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
