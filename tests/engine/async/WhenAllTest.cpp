/*
 * Checks joining several tasks into one: the joined task ends when the slowest part does, and
 * reports errors only then. Helper coroutines that write a name or fail after a delay give each
 * part a known end time.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"

#include <stdexcept>

using namespace Engine;
using AsyncTests::AsyncTest;

class WhenAllTest : public AsyncTest {};

namespace {

Task<> After(double seconds, std::vector<std::string>& journal, std::string name) {
    co_await Delay(seconds);
    journal.push_back(name);
}

Task<> FailsAfter(double seconds, const char* text) {
    co_await Delay(seconds);
    throw std::runtime_error(text);
}

} // namespace

TEST_F(WhenAllTest, EndsWhenTheLastTaskEnds) {
    // The parts wait side by side, since each began in the call that created it: the whole takes 2
    // s, not 2.5.
    Task<> all = WhenAll(After(2, journal, "slow"), After(0.5, journal, "fast"), Task<>::CompletedTask());
    runtime.RunFor(1.9);
    EXPECT_EQ(journal, (std::vector<std::string>{"fast"}));
    EXPECT_FALSE(all.IsCompleted());
    runtime.RunFor(0.2);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());
}

TEST_F(WhenAllTest, RethrowsTheFirstErrorInArgumentOrderOnceAllHaveEnded) {
    std::vector<Task<>> tasks;
    tasks.push_back(FailsAfter(2, "first in order"));
    tasks.push_back(FailsAfter(1, "first in time"));
    tasks.push_back(After(3, journal, "last"));
    Task<> all = WhenAll(std::move(tasks));

    // At 2.5 s both failures have happened, at 1 s and 2 s, but the third task ends at 3 s, so the
    // joined task must still be pending.
    runtime.RunFor(2.5);
    EXPECT_FALSE(all.IsCompleted());
    runtime.RunFor(1);
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first in order");
    }
    // Covers the error that was not rethrown as well: once collected by the join, it counts as
    // seen and is not logged.
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(WhenAllTest, OfNothingEndsAtOnce) {
    EXPECT_TRUE(WhenAll().IsCompleted());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompleted());
}
