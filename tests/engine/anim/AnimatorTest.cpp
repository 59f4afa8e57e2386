/*
 * Drives an Animator through a small two-state controller and checks its transitions, parameters,
 * state queries and clip events. The fixture steps the runtime in frames of 0.125 s and notes each
 * state entered through a listener, while the local x scale shows which clip sets the pose. Idle
 * holds the scale at 2 and Open moves it from 0 to 1, so the two can be told apart. Tests that
 * need other clips or another default state change a fresh controller and assign it before running
 * frames.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
using Engine::Animator;
using Engine::AnimatorController;

// Builds a clip with one straight curve on the x scale of the animator's own object. The last key
// lies at the clip's length, so the normalised time is also the fraction of the way from the first
// value to the second.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, float from, float to) {
    return std::make_shared<AnimationClip>(
        AnimationClip{name,
                      length,
                      loop,
                      {{"", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, from, length, to)}}});
}

// A screen's animator: "Idle" loops; the "open" trigger plays "Open" once, then back to "Idle".
std::shared_ptr<AnimatorController> Screen() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Idle", Clip("idle", 1, true, 2, 2), 1}, {"Open", Clip("open", 0.5f, false, 0, 1), 1}};
    c->parameters = {{"open"}, {"offset", Engine::AnimatorParameterType::Float, 0.25f}};
    // The first transition names no source state and waits for the trigger; the second names no
    // parameter and leaves Open by its exit time of 1, which is one full run of the clip.
    c->transitions = {{"", "Open", "open"}, {"Open", "Idle", "", 1}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        runtime.FrameDuration(0.125);
        animator = Engine::GameObject::Create("screen")->AddComponent<Animator>();
        // Registered before the controller is set, so that entering the first state is noted as
        // well. A name other than the two known ones shows up as "?" in the list.
        animator->AddStateEnteredListener([this](const Engine::AnimatorStateInfo& s) {
            entered.push_back(s.IsName("Idle") ? "Idle" : s.IsName("Open") ? "Open" : "?");
        });
        animator->controller = Screen();
    }
    float scale() { return animator->transform().localScale().x; }

    Engine::Runtime runtime;
    Animator* animator;
    std::vector<std::string> entered;
};

TEST_F(AnimatorTest, TriggerPlaysTheStateOnceThenItsExitTimeLeadsBack) {
    runtime.Step();
    EXPECT_EQ(entered, std::vector<std::string>{"Idle"});
    animator->SetTrigger("open");
    runtime.Step();
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Open"}));
    EXPECT_FALSE(animator->GetBool("open")) << "the transition used the trigger up";
    // The frame that entered Open left it at time 0, so two more give 0.25 s of its 0.5 s:
    // normalised time 0.5 and scale 0.5.
    runtime.RunFrames(2);
    Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_TRUE(info.IsName("Base Layer.Open"));
    EXPECT_FALSE(info.loop);
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
    // This frame reaches 0.375 s, short of the exit time; the next reaches 0.5 s and goes back to
    // Idle.
    runtime.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    runtime.Step();
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Open", "Idle"}))
        << "once the clip has played through";
    EXPECT_EQ(scale(), 2) << "the idle pose";
}

TEST_F(AnimatorTest, SpeedScalesTheClock) {
    animator->speed = 2;
    animator->Play("Open");
    // One frame is 0.125 s, doubled to 0.25 s by the speed, which is half of the clip's 0.5 s. A
    // state started with Play already advances in the next frame.
    runtime.Step();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ListsItsClipsWithTheirLengths) {
    // The clips come in the order of the controller's states, so index 1 is the clip of Open.
    const auto clips = animator->controller->AnimationClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1]->name, "open");
    EXPECT_EQ(clips[1]->length, 0.5f);
}

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndUnknownNamesAreWarnedAbout) {
    Engine::LogCapture log;
    EXPECT_EQ(animator->GetFloat("offset"), 0.25f);
    animator->SetFloat("offset", 0.7f);
    EXPECT_EQ(animator->GetFloat("offset"), 0.7f);
    animator->SetTrigger("close");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Parameter 'close' does not exist."), 1);
    animator->logWarnings = false;
    animator->SetTrigger("close");
    // The total still stands at the one entry from before, so the second call logged nothing of
    // any kind.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaultState) {
    animator->Play("Open");
    animator->SetFloat("offset", 0.7f);
    animator->enabled(false);
    animator->enabled(true);
    // No frame has run since enabling: the state and the parameters are reset at once, and what
    // Play and SetFloat had set is lost.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetFloat("offset"), 0.25f);
}

TEST_F(AnimatorTest, HasOneLayer) {
    // Layer 0 is the one valid index; a wrong layer throws, while an unknown state on a valid
    // layer just gives false.
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(animator->HasState(1, Animator::StringToHash("Open")), Engine::ArgumentOutOfRangeException);
}

TEST_F(AnimatorTest, KnowsItsStatesByTheHashOfTheirNameOrPath) {
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Open")));
    // A state answers to its bare name and to its path with the layer name in front. The hash
    // keeps upper and lower case apart, which is why "open" below is not found.
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Idle")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("open"))) << "that is the clip and the trigger";
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Close")));
    animator->controller = nullptr;
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Open")));
}

// Notes the clip events it receives; Hide is private, as a behaviour keeps such handlers.
struct EventReceiver : Engine::Behaviour {
    ENGINE_TYPE(EventReceiver, Engine::Behaviour)
public:
    std::vector<std::string> heard;
    // Clip events name their handler by text, so both methods are registered under the names the
    // events use. The pointers can be taken here because Describe is a member and may reach the
    // private handlers.
    static void Describe(Engine::TypeBuilder<EventReceiver>& type) {
        type.Method("Show", &EventReceiver::Show).Method("Hide", &EventReceiver::Hide);
    }

private:
    void Show() { heard.push_back("Show " + std::to_string(Engine::Time::frameCount())); }
    void Hide() { heard.push_back("Hide " + std::to_string(Engine::Time::frameCount())); }
};
ENGINE_REGISTER(EventReceiver);

TEST_F(AnimatorTest, ClipEventsReachTheObjectsBehavioursWhenPlaybackPassesThem) {
    auto controller = Screen();
    auto open = std::make_shared<AnimationClip>(*controller->states[1].clip);
    // The events are not in time order, and "Nobody" matches no registered method, so it must end
    // in a warning without holding up the others.
    open->events = {{0, "Show"}, {0.5f, "Hide"}, {0.25f, "Nobody"}};
    auto idle = std::make_shared<AnimationClip>(*controller->states[0].clip);
    idle->events = {{0.5f, "Show"}};
    controller->states[1].clip = open;
    controller->states[0].clip = idle;
    controller->defaultState = "Open";
    auto* receiver = animator->gameObject().AddComponent<EventReceiver>();
    animator->controller = controller;
    Engine::LogCapture log;
    const int start = Engine::Time::frameCount();
    runtime.RunFrames(4); // 0.5 s of "Open": the clip's end is reached on the fourth frame
    const auto at = [start](const char* name, int frame) {
        return std::string(name) + " " + std::to_string(start + frame);
    };
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{at("Show", 1), at("Hide", 4)}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "AnimationEvent 'Nobody' on screen has no receiver."), 1);
    receiver->heard.clear();
    // Idle was entered on frame 4 and lasts 8 frames, so its event at 0.5 s falls on frames 4 + 4
    // = 8 and 8 + 8 = 16 counted from the start.
    runtime.RunFrames(16); // two rounds of the looping "Idle"
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{at("Show", 8), at("Show", 16)}));
    receiver->enabled(false);
    // Eight frames are a full round of Idle, so its event is passed again and would be heard if
    // the receiver were enabled.
    runtime.RunFrames(8);
    EXPECT_EQ(receiver->heard.size(), 2u) << "a disabled behaviour hears nothing";
}

TEST(AnimatorHash, IsTheCrc32OfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // This is the standard check value of CRC-32. Its top bit is set, so the hash is a negative
    // int; the cast keeps the bits.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_NE(Animator::StringToHash("open"), Animator::StringToHash("Open"));
}

} // namespace
