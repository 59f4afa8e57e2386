/*
 * Runs stream operators against known inputs and compares what comes out. The Operators table
 * feeds integers through a Subject and also checks whether the operator lets go of its source in
 * time, single tests cover values that arrive during Subscribe or from inside a handler, and the
 * ThrottleFirst table replays click times on a Runtime clock. Traces and lists collected by the
 * subscribers hold the results.
 */
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Runs `source` 1..6 then completion through an operator; "C" marks completion, "E" an error.
struct OperatorCase {
    const char* name;
    std::function<Observable<int>(const Observable<int>&)> apply;
    const char* expected;
    // True when the operator finishes before its source does, which must leave the source without
    // observers.
    bool endsItsSourceSubscription;
};

class Operators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(Operators, PassOnWhatTheyShould) {
    Subject<int> source;
    std::string trace;
    // The returned handle is dropped on purpose to the test's needs: a subscription lasts without
    // it, until the operator or the source ends it.
    GetParam().apply(source).Subscribe([&](int v) { trace += std::to_string(v) + " "; },
                                       [&](std::exception_ptr) { trace += "E"; }, [&] { trace += "C"; });
    // The loop stops as soon as the operator has let go, so Take(2) sees only 1 and 2.
    for (int v = 1; v <= 6 && source.HasObservers(); ++v)
        source.OnNext(v);
    // Has to be checked before OnCompleted, since completion releases the observers whatever the
    // operator did.
    EXPECT_EQ(source.HasObservers(), !GetParam().endsItsSourceSubscription);
    source.OnCompleted();
    EXPECT_EQ(trace, GetParam().expected);
}

// Chain loses 1 to Skip and 2 to Where, passes 3 and 4, then completes. FirstWithoutMatch finds
// nothing above 9, holds on to its source until completion and then reports an error. TakeNone
// completes while subscribing, so no value is ever sent.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    ::testing::Values(
        OperatorCase{"Where", [](auto& s) { return s.Where([](int v) { return v % 2 == 0; }); }, "2 4 6 C",
                     false},
        OperatorCase{"Select", [](auto& s) { return s.Select([](int v) { return v * 10; }); },
                     "10 20 30 40 50 60 C", false},
        OperatorCase{"First", [](auto& s) { return s.First(); }, "1 C", true},
        OperatorCase{"FirstMatch", [](auto& s) { return s.First([](int v) { return v > 3; }); }, "4 C", true},
        OperatorCase{"FirstWithoutMatch", [](auto& s) { return s.First([](int v) { return v > 9; }); }, "E",
                     false},
        OperatorCase{"Take", [](auto& s) { return s.Take(2); }, "1 2 C", true},
        OperatorCase{"TakeNone", [](auto& s) { return s.Take(0); }, "C", true},
        OperatorCase{"Skip", [](auto& s) { return s.Skip(4); }, "5 6 C", false},
        OperatorCase{"SkipCurrentOnAStreamWithoutReplay", [](auto& s) { return s.SkipCurrent(); },
                     "1 2 3 4 5 6 C", false},
        OperatorCase{"Chain", [](auto& s) { return s.Skip(1).Where([](int v) { return v > 2; }).Take(2); },
                     "3 4 C", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, FirstOfAReplayedValueEndsItsSourceInsideSubscribe) {
    bool sourceEnded = false;
    // The value is sent before the source's Disposable exists. First therefore has to remember
    // that it is finished and dispose that handle once the subscribe function returns it.
    auto replaying = Observable<int>::Create([&](Observer<int> o) {
        o.OnNext(5);
        return Disposable([&] { sourceEnded = true; });
    });
    int heard = 0;
    Disposable sub = replaying.First().Subscribe([&](int v) { heard = v; });
    EXPECT_EQ(heard, 5);
    EXPECT_TRUE(sourceEnded);
    EXPECT_TRUE(sub.IsDisposed());
}

TEST(Operators, FirstPassesOneValueEvenWhenItsHandlerEmitsAgain) {
    ReactiveProperty<int> level;
    std::vector<int> heard;
    // The initial 0 is filtered out. Setting 2 from the handler for 1 passes Where while First is
    // still delivering, so First must count itself finished before it calls the handler.
    level.Where([](int v) { return v > 0; }).First().Subscribe([&](int v) {
        heard.push_back(v);
        level.Value(v + 1);
    });
    level.Value(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(level.Value(), 2);
}

// "Wait for the first true, ignoring the current value": the replayed true does not count.
TEST(Operators, SkipCurrentThenFirstWaitsForTheNextMatchingChange) {
    ReactiveProperty<bool> loaded(true);
    int fired = 0;
    loaded.SkipCurrent().First([](bool v) { return v; }).Subscribe([&](bool) { ++fired; });
    EXPECT_EQ(fired, 0);
    loaded.Value(false);
    EXPECT_EQ(fired, 0);
    loaded.Value(true);
    loaded.Value(false);
    loaded.Value(true);
    EXPECT_EQ(fired, 1);
}

TEST(Operators, UnitStreamsTakeHandlersWithoutArguments) {
    Subject<Unit> clicks;
    int count = 0;
    bool completed = false;
    // The two lambdas are the value and the completion handler; Take(1) completes right after the
    // first click, without the subject completing.
    clicks.Take(1).Subscribe([&] { ++count; }, [&] { completed = true; });
    clicks.OnNext(Unit{});
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(completed);
}

// One run of clicks through a half-second window, measured in real or game time.
struct ThrottleCase {
    const char* name;
    TimeBase base;
    float timeScale;
    std::vector<double> clicks; // real seconds from the first click
    std::vector<int> passed;    // indexes of the clicks that got through
};

class ThrottleFirst : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(ThrottleFirst, TheFirstClickOfABurstWins) {
    Runtime runtime;
    // A scale of 0 stands for a paused game: game time stands still while real time runs on.
    runtime.time().timeScale = GetParam().timeScale;
    Subject<int> clicks;
    std::vector<int> passed;
    clicks.ThrottleFirst(0.5, GetParam().base).Subscribe([&](int i) { passed.push_back(i); });
    double now = 0;
    for (std::size_t i = 0; i < GetParam().clicks.size(); ++i) {
        // The table holds absolute times but RunFor takes a duration, so only the gap since the
        // last click is run. Times must therefore ascend: 0, 0.45, 0.9 runs 0, 0.45 and 0.45
        // seconds.
        runtime.RunFor(GetParam().clicks[i] - now);
        now = GetParam().clicks[i];
        clicks.OnNext(static_cast<int>(i));
    }
    EXPECT_EQ(passed, GetParam().passed);
}

// In the third case the click at 0 blocks until 0.5, so 0.45 is dropped and doesn't extend the
// window; 0.9 passes and blocks until 1.4, which drops 1.2. In the paused game-time case the
// window never runs out, so even the click at 5 seconds is blocked.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ThrottleFirst,
    ::testing::Values(ThrottleCase{"TwoCloseClicksGiveOne", TimeBase::Real, 1, {0, 0.3}, {0}},
                      ThrottleCase{"AClickAfterTheWindowPasses", TimeBase::Real, 1, {0, 0.3, 0.6}, {0, 2}},
                      ThrottleCase{
                          "TheWindowStartsAtThePassedClick", TimeBase::Real, 1, {0, 0.45, 0.9, 1.2}, {0, 2}},
                      ThrottleCase{"RealTimeIgnoresAPause", TimeBase::Real, 0, {0, 0.6}, {0, 1}},
                      ThrottleCase{"GameTimeStopsInAPause", TimeBase::Game, 0, {0, 0.6, 5}, {0}},
                      ThrottleCase{"GameTimeRunsWithTheGame", TimeBase::Game, 1, {0, 0.3, 0.6}, {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
