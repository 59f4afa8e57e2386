/*
 * Drives a Runtime by hand, with Step for one frame and RunFor or RunUntil for a stretch of time,
 * and checks clocks, timers, fixed steps and scheduled work. Time moves only by what the test asks
 * for, so a thirty-second timeout takes no such wait. Timers follow either game time, which
 * timeScale slows or stops, or real time, which it leaves alone. Callbacks note what ran and in
 * which frame, and the tests compare those notes with the expected order.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Runtime;
using Engine::TimeBase;

class TimeAndTimers : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(TimeAndTimers, TimeScaleZeroStopsGameTimeButNotRealTime) {
    runtime.Step(0.1);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.1f);
    Engine::Time::timeScale(0);
    runtime.RunFor(2.0);
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Engine::Time::time(), 0.1, 1e-6);
    // 0.1 from the first step plus the 2.0 that passed while game time stood still.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 2.1, 1e-3);
    Engine::Time::timeScale(-3);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "a negative scale is refused";
}

TEST_F(TimeAndTimers, GameDeltaIsClampedToTheMaximumRealDeltaIsNot) {
    runtime.Step(2.0);
    EXPECT_FLOAT_EQ(Engine::Time::unscaledDeltaTime(), 2.0f);
    // Only the game delta is cut down, so one long frame cannot make the game leap ahead.
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), Engine::Time::maximumDeltaTime());
}

TEST_F(TimeAndTimers, ThirtySecondRealTimeoutFiresWithoutWallTimeEvenWhenPaused) {
    Engine::Time::timeScale(0);
    bool gameFired = false, realFired = false;
    runtime.After(TimeBase::Real, 30.0, [&] { realFired = true; });
    runtime.After(TimeBase::Game, 1.0, [&] { gameFired = true; });
    runtime.RunFor(29.9);
    EXPECT_FALSE(realFired);
    // Brings real time to about 30.1, just past the timeout, while the game timer has not come any
    // closer to its 1.0.
    runtime.RunFor(0.2);
    EXPECT_TRUE(realFired);
    EXPECT_FALSE(gameFired);
}

TEST_F(TimeAndTimers, ZeroDelayLandsOnTheNextFrameAndTimersFireInDueOrder) {
    std::vector<std::string> fired;
    // Gives the timers a running frame to be set in, so that "the next frame" can be told from the
    // current one.
    runtime.Step();
    int setAt = Engine::Time::frameCount();
    int firedAt = 0;
    runtime.After(TimeBase::Game, 0.0, [&] {
        fired.push_back("zero");
        firedAt = Engine::Time::frameCount();
    });
    // Set before the shorter "early" timer, to show that the due time decides and not the order of
    // the calls.
    runtime.After(TimeBase::Game, 0.05, [&] { fired.push_back("late"); });
    runtime.After(TimeBase::Game, 0.01, [&] { fired.push_back("early"); });
    auto cancelled = runtime.After(TimeBase::Game, 0.0, [&] { fired.push_back("cancelled"); });
    cancelled.Cancel();
    EXPECT_TRUE(fired.empty());
    runtime.RunFor(0.1);
    EXPECT_EQ(firedAt, setAt + 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"zero", "early", "late"}));
    EXPECT_FALSE(cancelled.Pending());
}

TEST_F(TimeAndTimers, FixedStepsFollowGameTime) {
    int steps = 0;
    runtime.AddPhaseHook(Engine::FramePhase::FixedUpdate, [&] { ++steps; });
    runtime.Step(0.1);
    // Five steps in 0.1 seconds make one step 0.02 seconds of game time.
    EXPECT_EQ(steps, 5);
    Engine::Time::timeScale(0.5f);
    // At half speed 0.2 real seconds are 0.1 game seconds, hence five more steps.
    runtime.Step(0.2);
    EXPECT_EQ(steps, 10);
}

TEST_F(TimeAndTimers, PhasesRunInFrameOrderAndScheduledWorkWaitsForItsFrame) {
    std::vector<std::string> order;
    using Engine::FramePhase;
    // Registered out of order on purpose, so the result can only come from the order of the
    // phases.
    for (auto [phase, name] : {std::pair{FramePhase::Render, "render"},
                               {FramePhase::Input, "input"},
                               {FramePhase::LateUpdate, "late"},
                               {FramePhase::Update, "update"},
                               {FramePhase::EndOfFrame, "end"},
                               {FramePhase::Timers, "timers"}})
        runtime.AddPhaseHook(phase, [&order, name = std::string(name)] { order.push_back(name); });
    // The last argument is a frame number, not a delay: the first Step skips this work and the
    // second runs it, behind the hook of the same phase.
    runtime.Schedule(
        FramePhase::Timers, [&] { order.push_back("next-frame"); }, 2);
    runtime.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "timers", "late", "end", "render"}));
    order.clear();
    runtime.Step();
    EXPECT_EQ(order,
              (std::vector<std::string>{"input", "update", "timers", "next-frame", "late", "end", "render"}));
}

TEST_F(TimeAndTimers, RunUntilStopsAtTheLimit) {
    int frames = 0;
    runtime.AddPhaseHook(Engine::FramePhase::Update, [&] { ++frames; });
    EXPECT_FALSE(runtime.RunUntil([] { return false; }, 1.0));
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 1.0, 0.02);
    // Some 60 frames have been counted during the first second, so about ten more are needed.
    // Ending at exactly 70 shows that the condition is looked at after each frame.
    EXPECT_TRUE(runtime.RunUntil([&] { return frames >= 70; }, 5.0));
    EXPECT_EQ(frames, 70);
}

TEST_F(TimeAndTimers, ThrowingTimerIsLoggedAndOthersStillRun) {
    Engine::LogCapture log;
    bool second = false;
    // Set first, so that its exception comes before the second timer has had its turn.
    runtime.After(TimeBase::Game, 0.0, [] { throw std::runtime_error("boom"); });
    runtime.After(TimeBase::Game, 0.0, [&] { second = true; });
    runtime.Step();
    EXPECT_TRUE(second);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "boom"), 1);
}

// Spent timers are kept and handed to the next ones: a handle of a fired or cancelled timer must
// not reach the timer that took its place, and what a callback captured goes when it is spent.
TEST_F(TimeAndTimers, ASpentTimersHandleDoesNotReachTheTimerThatReusesIt) {
    int firstFired = 0, secondFired = 0;
    Engine::TimerHandle first = runtime.After(TimeBase::Game, 0.0, [&] { ++firstFired; });
    runtime.Step();
    Engine::TimerHandle cancelled = runtime.After(TimeBase::Game, 0.0, [] {});
    cancelled.Cancel();
    runtime.Step();
    auto captured = std::make_shared<int>(0);
    // "captured" is copied into the callback, so its use count falls back to 1 only when the
    // callback itself is destroyed.
    Engine::TimerHandle second = runtime.After(TimeBase::Game, 0.05, [&, captured] { ++secondFired; });
    // Both handles are spent, and cancelling through them must do nothing, even if the new timer
    // now sits where theirs did.
    first.Cancel();
    cancelled.Cancel();
    EXPECT_TRUE(second.Pending());
    runtime.RunFor(0.1);
    EXPECT_EQ(firstFired, 1);
    EXPECT_EQ(secondFired, 1) << "the old handles cancelled the new timer";
    EXPECT_FALSE(second.Pending());
    EXPECT_EQ(captured.use_count(), 1) << "the spent timer still holds its callback";
}

// A timer set again from its own callback (an interval) fires once a period, and work scheduled
// from scheduled work waits for the next frame behind the work still deferred.
TEST_F(TimeAndTimers, TimersAndScheduledWorkSetFromTheirOwnCallbacksKeepTheirOrder) {
    std::vector<int> ticks;
    // A std::function rather than a plain lambda, because the callback has to name itself to set
    // the next timer. It stops after three ticks, well within the second that is run.
    std::function<void()> tick = [&] {
        ticks.push_back(Engine::Time::frameCount());
        if (ticks.size() < 3) runtime.After(TimeBase::Game, 0.1, tick);
    };
    runtime.After(TimeBase::Game, 0.1, tick);
    runtime.RunFor(1.0);
    ASSERT_EQ(ticks.size(), 3u);
    // 0.1 seconds are 6 frames; the tolerance allows for a due time that falls next to a frame
    // boundary.
    EXPECT_NEAR(ticks[2] - ticks[1], 6, 1) << "one period at 60 frames a second";
    std::vector<std::string> order;
    using Engine::FramePhase;
    const int now = Engine::Time::frameCount();
    // Due in the third step from here. "first" runs in the first step and schedules "added", which
    // must wait for the second although its phase is still running.
    runtime.Schedule(
        FramePhase::LateUpdate, [&] { order.push_back("deferred"); }, now + 3);
    runtime.Schedule(FramePhase::LateUpdate, [&] {
        order.push_back("first");
        runtime.Schedule(FramePhase::LateUpdate, [&] { order.push_back("added"); });
    });
    runtime.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added", "deferred"}));
}

} // namespace
