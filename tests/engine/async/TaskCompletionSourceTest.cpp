/*
 * Checks a task source that is completed by hand while coroutines wait on it. Waiter coroutines
 * suspend on a source, the test completes it with a value, an error or a cancellation, and the
 * journal or the waiters' tasks show what reached them. No frames are run, since completion
 * resumes waiters directly. The last tests deal with a source that disappears during or before its
 * completion.
 */
#include "AsyncTestSupport.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"

#include <optional>
#include <stdexcept>

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::LiveLocal;

class TaskCompletionSourceTest : public AsyncTest {};

namespace {

// Takes its own copy of the source: copies share one state, so completing the test's copy resumes
// this body. The name is also held by value, as it is read after the suspension.
Task<int> Waiter(TaskCompletionSource<int> source, std::vector<std::string>& journal, std::string name) {
    const int value = co_await source;
    journal.push_back(name + " got " + std::to_string(value));
    co_return value;
}

// Takes a reference on purpose: a copy kept in this frame would count as a remaining copy of the
// source it waits for.
Task<> WaitsForever(TaskCompletionSource<>& source, int& alive, bool& reached) {
    LiveLocal local(alive);
    co_await source;
    reached = true;
}

// Resumed, it drops the only copy of the source that resumed it.
Task<> DropsTheSource(std::optional<TaskCompletionSource<int>>& source, std::vector<std::string>& journal) {
    const int value = co_await *source;
    // SetResult is still on the call stack when this runs, so the source must not depend on its
    // own copy surviving the resume. The value is already in this frame.
    source.reset();
    journal.push_back("got " + std::to_string(value));
}

} // namespace

TEST_F(TaskCompletionSourceTest, WaitersResumeInsideSetResultInTheOrderTheyBeganToWait) {
    TaskCompletionSource<int> source;
    std::vector<Task<int>> waiters;
    // The names are out of alphabetical order, so only the order of waiting gives b, a, c.
    for (const char* name : {"b", "a", "c"})
        waiters.push_back(Waiter(source, journal, name));
    EXPECT_TRUE(journal.empty());

    source.SetResult(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"b got 7", "a got 7", "c got 7"}));
    for (Task<int>& waiter : waiters)
        EXPECT_EQ(waiter.Result(), 7);

    Task<int> late = Waiter(source, journal, "late");
    EXPECT_TRUE(late.IsCompleted()) << "awaiting a completed source goes on at once";
}

TEST_F(TaskCompletionSourceTest, ErrorsAndCancellationReachEveryWaiter) {
    TaskCompletionSource<int> failing, cancelled;
    Task<int> a = Waiter(failing, journal, "a"), b = Waiter(failing, journal, "b");
    Task<int> c = Waiter(cancelled, journal, "c");

    failing.SetException(std::make_exception_ptr(std::out_of_range("cell 9")));
    cancelled.SetCanceled();

    EXPECT_THROW(a.Result(), std::out_of_range);
    EXPECT_THROW(b.Result(), std::out_of_range);
    EXPECT_TRUE(c.IsCanceled());
    // An error or a cancellation leaves the waiter at its co_await, so the line that writes to the
    // journal is not reached.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TaskCompletionSourceTest, CompletesOnlyOnce) {
    TaskCompletionSource<> source;
    Task<> task = source.Task();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(source.TrySetResult());

    EXPECT_TRUE(task.IsCompleted());
    // Once completed, the Try forms report a refusal by returning false, while SetException below
    // throws.
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))),
                 InvalidOperationException);
    // The refused error must leave the earlier successful completion as it was.
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(TaskCompletionSourceTest, WaiterMayDropTheSourceThatResumesIt) {
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    Task<> task = DropsTheSource(source, journal);
    source->SetResult(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"got 4"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskCompletionSourceTest, ForgottenWaiterIsFreedWhenNoCopyOfTheSourceIsLeft) {
    bool reached = false;
    {
        TaskCompletionSource<> source;
        WaitsForever(source, alive, reached).Forget();
        EXPECT_EQ(alive, 1);
    }
    // The source went at the end of the block. With nothing left that could resume the waiter, its
    // frame is unwound and the local destroyed, without running the rest of the body.
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(reached);
}
