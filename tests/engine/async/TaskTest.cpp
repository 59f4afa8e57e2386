/*
 * Checks coroutine tasks: when a body runs, how results and errors travel to whoever awaits, and
 * what happens when a task is destroyed, forgotten or dropped. Sources completed by hand and frame
 * delays provide the suspension points, while the journal, `alive` and the exception log record
 * the effects. A task starts inside the call that creates it, and its handle owns the frame, so
 * many tests turn on the moment that handle goes away. The later sections cover a waiter whose
 * awaited task disappears, and errors that nobody looks at.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exceptions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::LiveLocal;

class TaskTest : public AsyncTest {};

namespace {

Task<int> AwaitSource(TaskCompletionSource<int>& source, std::vector<std::string>& journal,
                      const char* name) {
    journal.push_back(std::string(name) + " waits");
    const int value = co_await source;
    journal.push_back(std::string(name) + " resumed");
    // Each link in a chain adds one, so the final number tells how many bodies the value passed
    // through.
    co_return value + 1;
}

// Taking `inner` by value moves it into this frame, so whoever holds the outermost task keeps the
// whole chain alive.
Task<int> AwaitTask(Task<int> inner, std::vector<std::string>& journal, const char* name) {
    const int value = co_await std::move(inner);
    journal.push_back(std::string(name) + " resumed");
    co_return value + 1;
}

Task<int> SumOfCompleted(std::vector<std::string>& journal) {
    co_await Task<>::CompletedTask();
    const int a = co_await Task<int>::FromResult(2);
    Task<int> ready = Task<int>::FromResult(3);
    const int b = co_await ready; // an lvalue task: its result stays in it
    journal.push_back("summed");
    // 2 + 3 + 3 = 8: the last 3 is read from `ready` again after it was awaited.
    co_return a + b + ready.Result();
}

Task<int> FailsNextFrame() {
    // Delays the error by a frame, so that those awaiting this task are already suspended when it
    // arrives.
    co_await NextFrame();
    throw InvalidOperationException("no manager");
}

Task<std::string> CatchesFailure() {
    try {
        co_await FailsNextFrame();
    } catch (const InvalidOperationException& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing caught";
}

Task<int> LetsFailurePass() {
    // The exception leaves the body at the co_await, before the addition, and becomes this task's
    // own error.
    co_return co_await FailsNextFrame() + 1;
}

Task<> WaitsWithLocal(int& alive, bool& reached) {
    LiveLocal local(alive);
    co_await Delay(1);
    reached = true;
}

} // namespace

TEST_F(TaskTest, BodyRunsInsideTheCreatingCallUntilItsFirstSuspension) {
    TaskCompletionSource<int> source;
    Task<int> task = AwaitSource(source, journal, "t");
    EXPECT_EQ(journal, (std::vector<std::string>{"t waits"}));
    EXPECT_FALSE(task.IsCompleted());
    // Asking a pending task for its result throws; it does not wait.
    EXPECT_THROW(task.Result(), InvalidOperationException);
}

TEST_F(TaskTest, AwaitingCompletedTasksGoesOnWithoutSuspending) {
    Task<int> task = SumOfCompleted(journal);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 8);
    EXPECT_EQ(journal, (std::vector<std::string>{"summed"}));
}

TEST_F(TaskTest, ChainOfThreeTasksResolvesInsideTheOneSetResultCall) {
    TaskCompletionSource<int> source;
    // The innermost call runs first and suspends on the source, then each outer body suspends on
    // the one inside it. Only "c waits" has been written so far.
    Task<int> outer = AwaitTask(AwaitTask(AwaitSource(source, journal, "c"), journal, "b"), journal, "a");
    EXPECT_FALSE(outer.IsCompleted());

    // The value grows on its way out: c returns 11, b 12 and a 13, all before this call returns
    // and without a frame being run.
    source.SetResult(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"c waits", "c resumed", "b resumed", "a resumed"}));
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 13);
}

TEST_F(TaskTest, ErrorsAreRethrownToTheAwaiter) {
    Task<std::string> catching = CatchesFailure();
    Task<int> passing = LetsFailurePass();
    // Both tasks wait for the next frame only, so a single step brings the failure to each of
    // them.
    runtime.Step();

    ASSERT_TRUE(catching.IsCompleted());
    EXPECT_EQ(catching.Result(), "caught no manager");
    ASSERT_TRUE(passing.IsFaulted());
    EXPECT_THROW(passing.Result(), InvalidOperationException);
    EXPECT_EQ(Exceptions(), 0) << "an error that reached code which looked at it is not logged";
}

TEST_F(TaskTest, DestroyingAPendingTaskUnwindsItsFrameAndItNeverResumes) {
    bool reached = false;
    {
        Task<> task = WaitsWithLocal(alive, reached);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    // Goes past the one-second delay, so a resume that was still queued for the destroyed frame
    // would show in `reached`.
    runtime.RunFor(2);
    EXPECT_FALSE(reached);
}

// ---------------------------------------------------------------- an awaited task that goes away

namespace {

Task<> AwaitsGate(TaskCompletionSource<>& gate, int& alive) {
    LiveLocal local(alive);
    co_await gate;
}

Task<int> ResultAfter(TaskCompletionSource<>& gate) {
    co_await gate;
    co_return 7;
}

// Awaits a task that somebody else holds, and tells how the await ended.
template <class T> Task<std::string> AwaitsHeld(Task<T>& held) {
    try {
        // Awaiting a Task<> gives no value to convert, and `if constexpr` discards the other
        // branch, which would not compile for void.
        if constexpr (std::is_void_v<T>) {
            co_await held;
            co_return "completed";
        } else {
            co_return "result " + std::to_string(co_await held);
        }
    } catch (const BrokenPromiseException& e) {
        co_return std::string("broken: ") + e.what();
    }
}

} // namespace

TEST_F(TaskTest, DestroyingAnAwaitedPendingTaskFailsItsWaiterWithABrokenPromise) {
    TaskCompletionSource<> gate;
    // Held through a pointer so that the test can choose when to destroy the task while the waiter
    // is suspended on it.
    auto held = std::make_unique<Task<>>(AwaitsGate(gate, alive));
    Task<std::string> waiter = AwaitsHeld(*held);
    EXPECT_FALSE(waiter.IsCompleted());

    held.reset();
    EXPECT_EQ(alive, 0) << "the awaited frame unwound";
    ASSERT_TRUE(waiter.IsCompleted()) << "the waiter resumes inside the destruction";
    EXPECT_EQ(waiter.Result(), "broken: The awaited task was destroyed before it completed.");
    // The awaited frame that was waiting on the gate is gone by now; completing the gate must
    // neither resume it nor log anything.
    gate.SetResult();
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(TaskTest, AWaiterDestroyedAfterItsTaskWentLeavesNothingBehind) {
    TaskCompletionSource<> gate;
    auto held = std::make_unique<Task<>>(AwaitsGate(gate, alive));
    {
        Task<std::string> waiter = AwaitsHeld(*held);
        held.reset();
    } // the waiter's frame goes after the task it awaited: nothing of that task may be touched
    runtime.Step();
    EXPECT_EQ(alive, 0);
}

TEST_F(TaskTest, AForgottenTaskStillHandsItsResultToTheCoroutineAwaitingIt) {
    TaskCompletionSource<> gate;
    Task<int> held = ResultAfter(gate);
    Task<std::string> waiter = AwaitsHeld(held);
    // Gives up the handle's claim while the waiter is still suspended on the task. The 7 must
    // still reach it once the gate completes.
    held.Forget();

    gate.SetResult();
    ASSERT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(waiter.Result(), "result 7");
    EXPECT_EQ(Exceptions(), 0);
}

// ---------------------------------------------------------------- unhandled errors

namespace {

Task<> FailsAtOnce() {
    throw std::runtime_error("boom");
    // Not reached, but its presence makes this function a coroutine. Without it the exception
    // would go straight to the caller and not be stored in the task.
    co_return;
}
Task<> FailsLater() {
    co_await NextFrame();
    throw std::logic_error("late");
}
Task<> CancelsItself() {
    co_await NextFrame();
    // A cancellation travels as an exception too, but unlike the other failures it must not be
    // logged.
    throw OperationCanceledException();
}
Task<> Succeeds() {
    co_await NextFrame();
}

// What the test does with the handle: call Forget on it, or simply let it be destroyed.
enum class Disposal { Forget, Drop };

struct UnhandledCase {
    const char* name;
    Task<> (*start)();
    Disposal disposal;
    const char* logged; // "" when nothing may be logged
};

class UnhandledErrors : public AsyncTest, public ::testing::WithParamInterface<UnhandledCase> {};

} // namespace

TEST_P(UnhandledErrors, AreLoggedWithTypeAndTextAndNeverEscape) {
    const UnhandledCase& c = GetParam();
    {
        // The handle lives only in this block, so both ways of giving the task up are over before
        // any frame runs.
        Task<> task = c.start();
        if (c.disposal == Disposal::Forget) task.Forget();
    }
    // The bodies that wait for the next frame end during the first of these.
    runtime.RunFrames(2);

    if (*c.logged == '\0') {
        EXPECT_EQ(Exceptions(), 0);
        return;
    }
    // The two counts together mean that there was exactly one logged exception and that it was the
    // expected one.
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(log.Count(LogType::Exception, c.logged), 1) << "expected the line to read " << c.logged;
}

// The dropped case uses a body that fails at once. One still waiting would be unwound with its
// handle and never reach its throw.
INSTANTIATE_TEST_SUITE_P(
    Task, UnhandledErrors,
    ::testing::Values(
        UnhandledCase{"ForgottenFailingAtOnce", FailsAtOnce, Disposal::Forget, "std::runtime_error: boom"},
        UnhandledCase{"ForgottenFailingLater", FailsLater, Disposal::Forget, "std::logic_error: late"},
        UnhandledCase{"ForgottenCancelled", CancelsItself, Disposal::Forget, ""},
        UnhandledCase{"ForgottenSucceeding", Succeeds, Disposal::Forget, ""},
        UnhandledCase{"DroppedAfterFailing", FailsAtOnce, Disposal::Drop, "std::runtime_error: boom"}),
    [](const auto& info) { return std::string(info.param.name); });
