/*
 * Drives the timer, interval and per-phase observables with a Runtime that each test steps by
 * hand, then compares what the handlers recorded. The streams are not handed the Runtime, so it
 * has to exist before Subscribe is called. Game time follows timeScale while real time ignores it,
 * and several tests set the two against each other. Handlers write frame numbers, tick indexes or
 * a trace string into locals, so a missing, early or repeated tick shows up in one comparison.
 */
#include "engine/rx/Observable.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct TimerCase {
    const char* name;
    TimeBase base;
    float timeScale;
    // Seconds given to RunFor, counted before timeScale is applied, so a paused game clock still
    // gets through them.
    double runFor;
    bool fires;
};

class TimerStream : public ::testing::TestWithParam<TimerCase> {};

// Tick and completion share one string, so the comparison checks their order and number together.
// A second tick would give "tick tick done".
TEST_P(TimerStream, FiresOnceOnItsOwnClock) {
    Runtime runtime;
    runtime.time().timeScale = GetParam().timeScale;
    std::string trace;
    Observable<>::Timer(1.0, GetParam().base).Subscribe([&] { trace += "tick "; }, [&] { trace += "done"; });
    runtime.RunFor(GetParam().runFor);
    EXPECT_EQ(trace, GetParam().fires ? "tick done" : "");
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerStream,
                         ::testing::Values(TimerCase{"GameTimeBeforeItIsDue", TimeBase::Game, 1, 0.9, false},
                                           TimerCase{"GameTimeWhenDue", TimeBase::Game, 1, 1.1, true},
                                           TimerCase{"GameTimePaused", TimeBase::Game, 0, 5.0, false},
                                           TimerCase{"RealTimePaused", TimeBase::Real, 0, 1.1, true},
                                           TimerCase{"RealTimeBeforeItIsDue", TimeBase::Real, 0, 0.9, false},
                                           TimerCase{"GameTimeHalfSpeed", TimeBase::Game, 0.5f, 1.9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimerStream, ZeroDelayLandsOnTheNextFrameAndDisposeCancels) {
    Runtime runtime;
    std::vector<std::int64_t> firedIn;
    // The returned handle is dropped and the tick is still expected, so letting go of a handle
    // does not end a subscription. Three frames run but frame 1 is recorded once: the timer does
    // not repeat, and it does not fire inside Subscribe, before any frame.
    Observable<>::Timer(0).Subscribe([&] { firedIn.push_back(runtime.FrameCount()); });
    Disposable cancelled = Observable<>::Timer(0).Subscribe([&] { firedIn.push_back(-1); });
    cancelled.Dispose();
    runtime.RunFrames(3);
    EXPECT_EQ(firedIn, (std::vector<std::int64_t>{1}));
}

TEST(IntervalStream, FirstTickAfterOnePeriodThenEveryPeriodUntilDisposed) {
    Runtime runtime;
    runtime.time().timeScale = 0; // real time goes on in a pause
    std::vector<std::int64_t> ticks;
    // Runs on game time, which stands still here. A tick would put -1 in the shared list and break
    // the comparisons below.
    Disposable paused = Observable<>::Interval(1.0).Subscribe([&](std::int64_t) { ticks.push_back(-1); });
    Disposable sub =
        Observable<>::Interval(1.0, TimeBase::Real).Subscribe([&](std::int64_t t) { ticks.push_back(t); });
    runtime.RunFor(0.95);
    EXPECT_TRUE(ticks.empty());
    // Brings the total to 3.05 seconds, past the due times 1, 2 and 3. The values passed to the
    // handler count from 0.
    runtime.RunFor(2.1);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1, 2}));
    sub.Dispose();
    // Long enough for about three more ticks if the disposed interval were still running.
    runtime.RunFor(3);
    EXPECT_EQ(ticks.size(), 3u);
    paused.Dispose();
}

TEST(IntervalStream, KeepsItsPeriodOverManyTicks) {
    Runtime runtime;
    int ticks = 0;
    auto sub = Observable<>::Interval(0.26).Subscribe([&](std::int64_t) { ++ticks; });
    // The 40th tick is due at 10.4, just inside the run, and the 41st at 10.66, well outside it.
    runtime.RunFor(10.41); // due at 0.26 * k: 40 ticks; re-arming from each late tick would give 39
    EXPECT_EQ(ticks, 40);
    sub.Dispose();
}

TEST(IntervalStream, HandlerMayEndItsOwnInterval) {
    Runtime runtime;
    // Declared ahead of the subscription because the handler disposes it by reference. That works
    // since the first tick comes after Subscribe has returned and sub has been assigned. Ticks
    // carry 0 and 1, so ending at t == 1 leaves a count of 2.
    Disposable sub;
    int ticks = 0;
    sub = Observable<>::Interval(0.1).Subscribe([&](std::int64_t t) {
        ++ticks;
        if (t == 1) sub.Dispose();
    });
    runtime.RunFor(1);
    EXPECT_EQ(ticks, 2);
}

struct PhaseCase {
    const char* name;
    // A function rather than a ready observable, so the stream is created when the test calls it,
    // with its Runtime alive, and not while the case table is built.
    std::function<Observable<Unit>()> open;
};

class PhaseStream : public ::testing::TestWithParam<PhaseCase> {};

// Opened from the first phase of frame 3, the stream must not tick before frame 4 even though
// its own phase of frame 3 is still to come.
TEST_P(PhaseStream, OpenedInAFrameFirstTicksInTheNextAndStopsWhenDisposed) {
    Runtime runtime;
    runtime.time().fixedDeltaTime = 0.01f; // at least one fixed step in every frame
    std::vector<std::int64_t> frames;
    Disposable sub;
    runtime.AddPhaseHook(FramePhase::Input, [&] {
        if (runtime.FrameCount() == 3)
            sub = GetParam().open().Subscribe([&] {
                // A frame may hold several fixed steps, each of them a tick. Recording a frame
                // number once lets the three streams share one expected list.
                if (frames.empty() || frames.back() != runtime.FrameCount())
                    frames.push_back(runtime.FrameCount());
            });
    });
    runtime.RunFrames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{4, 5}));
    sub.Dispose();
    runtime.RunFrames(2);
    EXPECT_EQ(frames.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, PhaseStream,
    ::testing::Values(PhaseCase{"EveryUpdate", [] { return Observable<>::EveryUpdate(); }},
                      PhaseCase{"EveryLateUpdate", [] { return Observable<>::EveryLateUpdate(); }},
                      PhaseCase{"EveryFixedUpdate", [] { return Observable<>::EveryFixedUpdate(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhaseStream, OpenedBetweenFramesTicksInTheNextFrame) {
    Runtime runtime;
    runtime.RunFrames(2);
    std::vector<std::int64_t> frames;
    // Two frames are already over, so the first tick belongs to frame 3. Compare the test above,
    // where opening inside frame 3 puts it off to frame 4.
    Observable<>::EveryUpdate().Subscribe([&] { frames.push_back(runtime.FrameCount()); });
    runtime.RunFrames(2);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 4}));
}

TEST(PhaseStream, SubscriptionsMayOutliveTheirEngine) {
    auto runtime = std::make_unique<Runtime>();
    Disposable update = Observable<>::EveryUpdate().Subscribe([] {});
    Disposable timer = Observable<>::Timer(1).Subscribe([] {});
    Disposable interval = Observable<>::Interval(1).Subscribe([](std::int64_t) {});
    // Destroys the engine while the three subscriptions are open. Disposing them afterwards must
    // still work and mark them as disposed.
    runtime.reset();
    update.Dispose();
    timer.Dispose();
    interval.Dispose();
    EXPECT_TRUE(update.IsDisposed() && timer.IsDisposed() && interval.IsDisposed());
}

TEST(PhaseStream, SubscribingWithoutAnEngineFailsLoudly) {
    // No Runtime is alive in this test. The macro covers the whole expression, so the exception
    // may come from creating the stream or from subscribing.
    EXPECT_THROW(Observable<>::EveryUpdate().Subscribe([] {}), InvalidOperationException);
}

} // namespace
