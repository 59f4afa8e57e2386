/*
 * Checks when each wait resumes: after how many seconds on the game or real clock, how many frames
 * later, and in which phase of a frame. Tables of cases drive the clock and frame tests. The
 * runtime runs on a manual clock, so time moves only when a test calls RunFor, RunFrames or Step.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/core/Time.h"

#include <chrono>
#include <stdexcept>

using namespace Engine;
using namespace std::chrono_literals;
using AsyncTests::AsyncTest;
using AsyncTests::Host;

class DelayTest : public AsyncTest {};

// ---------------------------------------------------------------- seconds on either clock

namespace {

Task<> GameSecond() {
    co_await Delay(1);
}
Task<> RealSecond() {
    co_await Delay(1, TimeBase::Real);
}
Task<> RealHalfMinute() {
    co_await Delay(30, TimeBase::Real);
}
// A bare time span can be awaited and follows game time: at half speed it takes 1 real second, and
// while paused it does not end.
Task<> HalfSecondSpan() {
    co_await 500ms;
}

// Cannot be a real duration, so it is free to mark waits that must not end.
constexpr double Never = -1;

struct ClockCase {
    const char* name;
    // Called by the test only after it has set the time scale, so the whole wait runs at that
    // speed.
    Task<> (*wait)();
    float timeScale;
    double realSeconds; // until it resumes, or Never (within a minute)
};

class Clocks : public AsyncTest, public ::testing::WithParamInterface<ClockCase> {};

} // namespace

TEST_P(Clocks, ResumeAfterTheirTimeOnTheirClock) {
    const ClockCase& c = GetParam();
    Time::timeScale(c.timeScale);
    Task<> task = c.wait();

    if (c.realSeconds == Never) {
        // A minute is twice the longest wait in the table.
        runtime.RunFor(60);
        EXPECT_FALSE(task.IsCompleted());
        return;
    }
    // Leaves 0.05 seconds on either side of the due time: a wait due at 2 must still be pending at
    // 1.95 and done by 2.05.
    runtime.RunFor(c.realSeconds - 0.05);
    EXPECT_FALSE(task.IsCompleted()) << "too early";
    runtime.RunFor(0.1);
    EXPECT_TRUE(task.IsCompleted()) << "too late";
}

// For game time the last number is the wait divided by the time scale: 1 second at 0.5 takes 2
// real seconds. Real-time cases ignore the scale, even at 0.
INSTANTIATE_TEST_SUITE_P(Delay, Clocks,
                         ::testing::Values(ClockCase{"GameTime", GameSecond, 1, 1},
                                           ClockCase{"GameTimeAtHalfSpeed", GameSecond, 0.5f, 2},
                                           ClockCase{"GameTimePaused", GameSecond, 0, Never},
                                           ClockCase{"RealTimePaused", RealSecond, 0, 1},
                                           ClockCase{"ThirtySecondsRealTimePaused", RealHalfMinute, 0, 30},
                                           ClockCase{"TimeSpanAtHalfSpeed", HalfSecondSpan, 0.5f, 1},
                                           ClockCase{"TimeSpanPaused", HalfSecondSpan, 0, Never}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- frames

namespace {

// Notes the frame in which the wait let go. The int is held by reference and must outlive the
// task.
template <class Awaitable> Task<> ResumeAt(Awaitable wait, int& frame) {
    co_await std::move(wait);
    frame = Time::frameCount();
}

struct FrameCase {
    const char* name;
    Task<> (*start)(int& frame);
    int framesLater;
};

class Frames : public AsyncTest, public ::testing::WithParamInterface<FrameCase> {};

} // namespace

// Started in an Update: zero delays still land on the next frame; only the end of the frame comes
// in the frame the wait began.
TEST_P(Frames, ResumeThatManyFramesAfterTheFrameTheyBeganIn) {
    runtime.FrameDuration(0.02); // one fixed step per frame
    int began = 0, resumed = 0;
    std::vector<Task<>> tasks;
    MakeHost().onUpdate = [&](Host&) {
        // Update runs every frame, but only the first may start a wait; a second would overwrite
        // both frame numbers.
        if (!tasks.empty()) return;
        began = Time::frameCount();
        tasks.push_back(GetParam().start(resumed));
    };
    // Enough for the longest case: begun in frame 1, three frames later is frame 4.
    runtime.RunFrames(6);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_TRUE(tasks[0].IsCompleted());
    EXPECT_EQ(resumed - began, GetParam().framesLater);
}

// The fixed step comes before Update within a frame, so a wait begun in Update has missed this
// frame's step and gets the next one's, hence 1.
INSTANTIATE_TEST_SUITE_P(
    Waits, Frames,
    ::testing::Values(
        FrameCase{"ZeroGameDelay", [](int& f) { return ResumeAt(Delay(0), f); }, 1},
        FrameCase{"ZeroRealDelay", [](int& f) { return ResumeAt(Delay(0, TimeBase::Real), f); }, 1},
        FrameCase{"NextFrame", [](int& f) { return ResumeAt(NextFrame(), f); }, 1},
        FrameCase{"OneFrame", [](int& f) { return ResumeAt(DelayFrames(1), f); }, 1},
        FrameCase{"ThreeFrames", [](int& f) { return ResumeAt(DelayFrames(3), f); }, 3},
        FrameCase{"ZeroFrames", [](int& f) { return ResumeAt(DelayFrames(0), f); }, 1},
        FrameCase{"EndOfThisFrame", [](int& f) { return ResumeAt(WaitForEndOfFrame(), f); }, 0},
        FrameCase{"NextFixedStep", [](int& f) { return ResumeAt(WaitForFixedUpdate(), f); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Writes the name at the moment the wait resumes, so the journal shows its place among the hooks.
template <class Awaitable> Task<> Note(Awaitable wait, std::vector<std::string>& journal, const char* name) {
    co_await std::move(wait);
    journal.push_back(name);
}
} // namespace

TEST_F(DelayTest, WaitsResumeInTheirPhasesOfTheFrame) {
    runtime.FrameDuration(0.02);
    Host& host = MakeHost();
    // The hooks are set after this step, so the journal holds entries from a single frame only.
    runtime.Step(); // the host starts
    host.onUpdate = [&](Host&) { journal.push_back("Update"); };
    host.onLateUpdate = [&](Host&) { journal.push_back("LateUpdate"); };

    // Started in a different order from the one expected below, so the result comes from the
    // phases and not from who waited first.
    Task<> end = Note(WaitForEndOfFrame(), journal, "end of frame");
    Task<> next = Note(NextFrame(), journal, "next frame");
    Task<> fixed = Note(WaitForFixedUpdate(), journal, "fixed step");
    runtime.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"fixed step", "Update", "next frame", "LateUpdate", "end of frame"}));
}

// ---------------------------------------------------------------- conditions

namespace {
Task<> WaitForFrame(int target, int& resumedAt) {
    // Resumes at the first check where the count has reached the target, or does not suspend if it
    // already has.
    co_await WaitUntil([target] { return Time::frameCount() >= target; });
    resumedAt = Time::frameCount();
}
Task<> WaitForBrokenCondition(std::string& caught) {
    try {
        co_await WaitUntil([] {
            // Otherwise the condition stays false, so the throw in frame 2 is the only way out of
            // this wait.
            if (Time::frameCount() == 2) throw std::runtime_error("sensor lost");
            return false;
        });
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}
} // namespace

TEST_F(DelayTest, WaitUntilGoesOnAtOnceWhenTrueElseResumesInTheFirstFrameWhereItHolds) {
    // Minus one is no frame number, so it shows that the body has not gone on yet.
    int already = -1, later = -1;
    // No frame has run and the count is 0, so the condition holds on the first check and the
    // result is set before the call returns.
    Task<> ready = WaitForFrame(0, already);
    EXPECT_EQ(already, 0) << "a condition that holds does not suspend";

    Task<> pending = WaitForFrame(4, later);
    // The count is now 3, one short of the target; the next step makes it 4.
    runtime.RunFrames(3);
    EXPECT_EQ(later, -1);
    runtime.Step();
    EXPECT_EQ(later, 4);
}

TEST_F(DelayTest, WaitUntilRethrowsWhatItsConditionThrows) {
    std::string caught;
    Task<> task = WaitForBrokenCondition(caught);
    // Runs past frame 2, where the condition throws. The body catches the exception at its
    // co_await, so the task then completes normally.
    runtime.RunFrames(3);
    EXPECT_EQ(caught, "sensor lost");
    EXPECT_TRUE(task.IsCompleted());
}
