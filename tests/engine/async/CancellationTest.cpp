/*
 * Checks that cancelling a token ends a waiting coroutine at once, whichever wait it is in, and
 * unwinds its locals. One parameterized suite runs each kind of wait twice, cancelled before it
 * starts and while it is suspended. Single tests then cover time-outs, callbacks and the default
 * token.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Cancellation.h"
#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::LiveLocal;

class CancellationTest : public AsyncTest {};

// ---------------------------------------------------------------- every wait takes a token

namespace {

// The wait is moved into the coroutine's frame, so it lives as long as the suspension. The count
// drops back to 0 only when that frame unwinds.
template <class Awaitable> Task<> Await(Awaitable wait, int& alive) {
    LiveLocal local(alive);
    co_await std::move(wait);
}

struct WaitCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list must not capture anything.
    Task<> (*start)(CancellationToken token, int& alive);
};

class CancelledWaits : public AsyncTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    void ExpectCanceled(const Task<>& task) const {
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(alive, 0) << "the body's locals have unwound";
    }
    CancellationTokenSource source;
};

} // namespace

TEST_P(CancelledWaits, ThrowWithoutWaitingWhenCancelledBefore) {
    source.Cancel();
    // No frame is run here: the task has to be cancelled by the time start returns.
    Task<> task = GetParam().start(source.Token(), alive);
    ExpectCanceled(task);
}

TEST_P(CancelledWaits, ResumeInsideCancelWhenCancelledDuring) {
    Task<> task = GetParam().start(source.Token(), alive);
    // Shows that the wait really suspended, else the cancel below would prove nothing.
    ASSERT_FALSE(task.IsCompleted());
    // No frame runs between this call and the check, so the unwinding must happen inside Cancel.
    source.Cancel();
    ExpectCanceled(task);
    runtime.RunFor(5); // what it waited for comes and finds nobody
    EXPECT_TRUE(task.IsCanceled());
}

INSTANTIATE_TEST_SUITE_P(
    Waits, CancelledWaits,
    ::testing::Values(
        WaitCase{"GameDelay", [](CancellationToken t, int& a) { return Await(Delay(2, t), a); }},
        WaitCase{"RealDelay",
                 [](CancellationToken t, int& a) { return Await(Delay(2, TimeBase::Real, t), a); }},
        WaitCase{"Frames", [](CancellationToken t, int& a) { return Await(DelayFrames(60, t), a); }},
        WaitCase{"NextFrame", [](CancellationToken t, int& a) { return Await(NextFrame(t), a); }},
        WaitCase{"EndOfFrame", [](CancellationToken t, int& a) { return Await(WaitForEndOfFrame(t), a); }},
        WaitCase{"FixedStep", [](CancellationToken t, int& a) { return Await(WaitForFixedUpdate(t), a); }},
        WaitCase{"Condition",
                 [](CancellationToken t, int& a) { return Await(WaitUntil([] { return false; }, t), a); }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// A time-out as a manager await would hold it: the source lives in the body it cancels.
Task<> TimesOut(int& alive) {
    LiveLocal local(alive);
    CancellationTokenSource timeout;
    // The time-out of 2 seconds comes well before the 10 of the delay, so the body ends by
    // cancellation.
    timeout.CancelAfter(2);
    co_await Delay(10, timeout.Token());
}
} // namespace

TEST_F(CancellationTest, CancelAfterRunsOnRealTimeWhileTheGameIsPaused) {
    // With game time stopped the delay itself cannot finish. The task is still waiting at 1.9 real
    // seconds and cancelled by 2.1.
    Time::timeScale(0);
    Task<> task = TimesOut(alive);
    runtime.RunFor(1.9);
    EXPECT_FALSE(task.IsCompleted());
    runtime.RunFor(0.2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(alive, 0);
}

TEST_F(CancellationTest, CallbacksRunInRegistrationOrderAndASourceCancelsOnce) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    // The returned registration is dropped, yet the callback still runs; it takes Dispose to
    // remove one.
    token.Register([&] { journal.push_back("first"); });
    CancellationRegistration removed = token.Register([&] { journal.push_back("removed"); });
    // A listener that throws must neither stop the ones after it nor escape from Cancel; its
    // exception goes to the log.
    token.Register([&] { throw std::runtime_error("bad listener"); });
    token.Register([&] { journal.push_back("last"); });
    removed.Dispose();

    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    // The second call must add nothing to the journal.
    source.Cancel();
    // The token is already cancelled, so the callback runs during Register and "late" comes last.
    token.Register([&] { journal.push_back("late"); });

    EXPECT_EQ(journal, (std::vector<std::string>{"first", "last", "late"}));
    EXPECT_EQ(log.Count(LogType::Exception, "bad listener"), 1);
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST_F(CancellationTest, DefaultTokenIsNeverCancelled) {
    CancellationToken none;
    bool called = false;
    // A token without a source accepts a callback and does not call it.
    none.Register([&] { called = true; });
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(called);
}
