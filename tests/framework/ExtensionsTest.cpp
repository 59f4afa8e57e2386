/*
 * Checks the sequence helpers on plain containers and the time-span awaiter on simulated frames.
 * Tests that draw random elements seed the engine's generator first, so every run draws the same
 * elements.
 */
#include "FrameworkFixture.h"

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "framework/ecs/IEnumerableExtension.h"
#include "framework/ecs/TimeSpanExtension.h"

#include <chrono>
#include <list>
#include <stdexcept>
#include <vector>

namespace {

using Tarnix::Extensions::IEnumerableExtension;

class Extensions : public TestSupport::FrameworkTest {};

TEST_F(Extensions, ARandomElementOfOneIsThatElementAndOfNoneIsAnError) {
    Engine::Random::InitState(7);
    const std::list<int> one{42};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IEnumerableExtension::GetRandomElement(one), 42);
    const std::vector<int> none;
    EXPECT_THROW(IEnumerableExtension::GetRandomElement(none), std::out_of_range);
    EXPECT_EQ(Errors("Couldn't get random element. Source IEnumerable is empty."), 1);
}

TEST_F(Extensions, ARandomElementCoversTheWholeSequence) {
    Engine::Random::InitState(11);
    const std::vector<int> source{1, 2, 3};
    // Four slots let the values 1 to 3 serve directly as indexes; slot 0 stays unused.
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 200; ++i)
        ++seen[IEnumerableExtension::GetRandomElement(source)];
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

// all and any are the expected answers for a source of 1, 2, 3. An empty target counts as fully
// contained yet shares no item, and {3, 9} shares 3 but lacks 9.
struct ContainsCase {
    std::vector<int> target;
    bool all, any;
};
class Containing : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(Containing, AllAndAny) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_EQ(IEnumerableExtension::ContainsAllItems(source, GetParam().target), GetParam().all);
    EXPECT_EQ(IEnumerableExtension::ContainsAnyItems(source, GetParam().target), GetParam().any);
}
INSTANTIATE_TEST_SUITE_P(Targets, Containing,
                         ::testing::Values(ContainsCase{{}, true, false}, ContainsCase{{1, 3}, true, true},
                                           ContainsCase{{3, 9}, false, true},
                                           ContainsCase{{8, 9}, false, false}));

TEST_F(Extensions, ForEachWalksInOrder) {
    std::vector<int> seen;
    IEnumerableExtension::ForEach(std::list<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));
}

// The coroutine keeps a reference to done, so the caller's variable must outlive the task.
Engine::Task<> WaitHalfASecond(bool& done) {
    co_await Tarnix::Extensions::TimeSpanExtension::GetAwaiter(std::chrono::milliseconds(500));
    done = true;
}

TEST_F(Extensions, ATimeSpanWaitsOnGameTime) {
    bool done = false;
    Engine::Task<> wait = WaitHalfASecond(done);
    Engine::Time::timeScale(0);
    // Twice the awaited half second passes with game time stopped, and the wait must not move.
    // Once the scale is back at 1, 0.6 seconds are enough to finish it.
    runtime.RunFor(1.0);
    EXPECT_FALSE(done);
    Engine::Time::timeScale(1);
    runtime.RunFor(0.6);
    EXPECT_TRUE(done);
}

} // namespace
