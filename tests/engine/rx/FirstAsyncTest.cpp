/*
 * Checks how co_await on FirstAsync waits for a stream value and goes on with it. Routine is the
 * coroutine type the waiters return: calling a waiter runs it up to its first real suspension, the
 * test then drives the stream, and Done or the stored error shows the outcome. The order matters,
 * because the wait begins inside the call to the waiter and hears only what the stream delivers
 * from then on.
 */
#include "engine/rx/FirstAsync.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <exception>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The smallest coroutine that can await: starts at once, keeps its frame until the test ends
// and records an escaping error instead of losing it.
struct Routine {
    struct promise_type {
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        // Without an initial suspension the body runs inside the call, so the wait is already in
        // place when the waiter returns.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so Done and the stored error can still be
        // read. The frame then never frees itself; the Routine destructor has to do it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    // The source is left with an empty handle, so only one Routine destroys the frame.
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        // Destroying a suspended coroutine also destroys the objects living in its frame, the
        // pending awaiter among them.
        if (handle) handle.destroy();
    }
    bool Done() const { return handle.done(); }
    std::coroutine_handle<promise_type> handle;
};

TEST(FirstAsync, ResumesInsideTheEmissionThatSatisfiesIt) {
    ReactiveCommand<int> spawned;
    std::vector<std::string> trace;
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine frame, so
    // waiter must be a named local that outlasts the routine.
    auto waiter = [&]() -> Routine {
        trace.push_back("waiting");
        const int v = co_await FirstAsync(spawned, [](int cell) { return cell > 1; });
        trace.push_back("resumed " + std::to_string(v));
    };
    Routine routine = waiter();
    // The routine began waiting first, so on 2 it resumes before this subscriber is called. The
    // value 1 fails the predicate, and 3 finds the wait already over.
    spawned.Subscribe([&](int v) { trace.push_back("later subscriber " + std::to_string(v)); });
    spawned.Execute(1);
    spawned.Execute(2);
    trace.push_back("after execute");
    spawned.Execute(3);
    EXPECT_TRUE(routine.Done());
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting", "later subscriber 1", "resumed 2",
                                               "later subscriber 2", "after execute", "later subscriber 3"}));
}

TEST(FirstAsync, MatchingCurrentValueGoesOnWithoutSuspending) {
    ReactiveProperty<int> level(4);
    int resumedWith = -1;
    auto waiter = [&]() -> Routine { resumedWith = co_await FirstAsync(level, [](int l) { return l > 0; }); };
    Routine routine = waiter();
    EXPECT_TRUE(routine.Done());
    EXPECT_EQ(resumedWith, 4);
    // The current value 4 satisfies a wait without a predicate at once, while 4 > 4 is false and
    // would have to suspend.
    EXPECT_TRUE(FirstAsync(level).await_ready());
    EXPECT_FALSE(FirstAsync(level, [](int l) { return l > 4; }).await_ready());
}

TEST(FirstAsync, SkippingTheCurrentValueWaitsForTheNextTrue) {
    ReactiveProperty<bool> initialized(true);
    auto waiter = [&]() -> Routine {
        // SkipCurrent drops the replayed true, the change to false fails the predicate, and only
        // the following true resumes the coroutine.
        co_await FirstAsync(initialized.SkipCurrent(), [](bool v) { return v; });
    };
    Routine routine = waiter();
    EXPECT_FALSE(routine.Done());
    initialized.Value(false);
    EXPECT_FALSE(routine.Done());
    initialized.Value(true);
    EXPECT_TRUE(routine.Done());
}

std::string ErrorText(const Routine& r) {
    // Rethrowing a null exception_ptr is undefined, so a routine that ended normally is answered
    // first.
    if (!r.handle.promise().error) return "no error";
    try {
        std::rethrow_exception(r.handle.promise().error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(FirstAsync, StreamErrorsAndEmptyEndingsRethrowInTheCoroutine) {
    Subject<int> failing, empty;
    // The frame stores the parameter as a reference, so the subjects must outlive the routines.
    auto waiter = [](Subject<int>& s) -> Routine { co_await FirstAsync(s); };
    Routine a = waiter(failing);
    Routine b = waiter(empty);
    // Either ending resumes its coroutine with an exception: the stream's own error here, and a
    // library error for the completion without a value.
    failing.OnError(std::make_exception_ptr(std::runtime_error("manager failed")));
    empty.OnCompleted();
    ASSERT_TRUE(a.Done() && b.Done());
    EXPECT_EQ(ErrorText(a), "manager failed");
    EXPECT_EQ(ErrorText(b), "Sequence contains no elements.");
}

TEST(FirstAsync, DestroyingTheWaitingCoroutineEndsItsSubscription) {
    Subject<int> source;
    {
        auto waiter = [&]() -> Routine { co_await FirstAsync(source); };
        Routine routine = waiter();
        EXPECT_TRUE(source.HasObservers());
    }
    EXPECT_FALSE(source.HasObservers());
    source.OnNext(1); // nothing left to resume
}

} // namespace
