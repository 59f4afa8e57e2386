// The dispatch rules shared by every hot stream, driven through a command: three subscribers A, B
// and C in that order, held in one set; B acts once, during the first emission.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// State of one run. The command is held by pointer so that an action can destroy it in
// mid-emission, and subs keeps A, B and C at indexes 0, 1 and 2 for the actions to reach.
struct Dispatch {
    std::unique_ptr<ReactiveCommand<int>> command = std::make_unique<ReactiveCommand<int>>();
    CompositeDisposable set;
    std::vector<Disposable> subs;
    std::string trace;

    Disposable Listen(char name, std::function<void(Dispatch&)> action = nullptr) {
        // The handler captures this, so a Dispatch must not move once someone listens. The flag
        // acted belongs to this one subscription and persists between calls because the lambda is
        // mutable.
        return command->Subscribe([this, name, action, acted = false](int v) mutable {
            trace += std::string(trace.empty() ? "" : " ") + name + std::to_string(v);
            if (action && !acted) {
                // Set before the action runs: an action that executes the command again re-enters
                // this handler and would otherwise repeat without end. It also holds when the
                // action throws.
                acted = true;
                action(*this);
            }
        });
    }
    void Emit(int v) {
        // An action may have destroyed the command. The bar is still written, so a run that lost
        // it after B reads "A1 B1 | |".
        if (command) command->Execute(v);
        trace += " |";
    }
};

struct RuleCase {
    const char* name;
    std::function<void(Dispatch&)> actionOfB;
    const char* expected; // both emissions, "|" after each
    int loggedErrors = 0;
};

class NotificationRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(NotificationRules, HoldDuringAndAfterTheEmission) {
    LogCapture log;
    Dispatch d;
    // A braced list is evaluated left to right, which fixes the subscription order that the traces
    // depend on.
    d.subs = {d.Listen('A'), d.Listen('B', GetParam().actionOfB), d.Listen('C')};
    // The set shares the handles with subs, so an action can end one subscription by index or
    // clear them together.
    for (const Disposable& s : d.subs)
        d.set.Add(s);
    d.Emit(1);
    d.Emit(3);
    EXPECT_EQ(d.trace, GetParam().expected);
    // Only the case that throws expects an entry; a throw must neither stop C nor unsubscribe B.
    EXPECT_EQ(log.Count(LogType::Exception), GetParam().loggedErrors);
}

// Disposals take effect within the running emission: ending C from B gives "A1 B1 |", with no C1.
// A new subscriber waits for the next one, so D misses 1 and hears 3. A nested Execute(2) finishes
// before the outer emission goes on, which puts A2 B2 C2 ahead of C1.
INSTANTIATE_TEST_SUITE_P(
    Handlers, NotificationRules,
    ::testing::Values(
        RuleCase{"None", nullptr, "A1 B1 C1 | A3 B3 C3 |"},
        RuleCase{"DisposesItself", [](Dispatch& d) { d.subs[1].Dispose(); }, "A1 B1 C1 | A3 C3 |"},
        RuleCase{"DisposesOneNotYetCalled", [](Dispatch& d) { d.subs[2].Dispose(); }, "A1 B1 | A3 B3 |"},
        RuleCase{"DisposesOneAlreadyCalled", [](Dispatch& d) { d.subs[0].Dispose(); }, "A1 B1 C1 | B3 C3 |"},
        RuleCase{"SubscribesAnother", [](Dispatch& d) { d.subs.push_back(d.Listen('D')); },
                 "A1 B1 C1 | A3 B3 C3 D3 |"},
        RuleCase{"ClearsItsOwnersSet", [](Dispatch& d) { d.set.Clear(); }, "A1 B1 | |"},
        RuleCase{"DisposesItsOwnersSet", [](Dispatch& d) { d.set.Dispose(); }, "A1 B1 | |"},
        RuleCase{"ExecutesAgain", [](Dispatch& d) { d.command->Execute(2); },
                 "A1 B1 A2 B2 C2 C1 | A3 B3 C3 |"},
        RuleCase{"DestroysTheCommand", [](Dispatch& d) { d.command.reset(); }, "A1 B1 | |"},
        RuleCase{"Throws", [](Dispatch&) { throw std::runtime_error("handler failed"); },
                 "A1 B1 C1 | A3 B3 C3 |", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationRules, ThrownErrorIsLoggedWithItsTextOutsideAndInsideAnEngine) {
    for (bool withEngine : {false, true}) {
        // The first pass leaves the pointer null, so the error must reach the log without a
        // running engine as well as with one.
        std::unique_ptr<Runtime> runtime = withEngine ? std::make_unique<Runtime>() : nullptr;
        LogCapture log;
        Subject<int> subject;
        subject.Subscribe([](int) { throw std::logic_error("bad tank level"); });
        subject.OnNext(1);
        EXPECT_EQ(log.Count(LogType::Exception, "bad tank level"), 1) << "with engine: " << withEngine;
    }
}

TEST(NotificationRules, DisposingAfterTheSourceIsGoneIsSafe) {
    Disposable sub, chained;
    {
        ReactiveProperty<int> level;
        sub = level.Subscribe([](int) {});
        // This handle sits behind two operators, so disposing it after the block must cope with a
        // whole chain whose source is gone.
        chained = level.Where([](int v) { return v > 0; }).First().Subscribe([](int) {});
    }
    EXPECT_TRUE(sub.IsDisposed()); // the source ended it when it went
    sub.Dispose();
    chained.Dispose();
    EXPECT_TRUE(chained.IsDisposed());
}

TEST(NotificationRules, SourceDestroyedReleasesWhatItsHandlersCaptured) {
    auto captured = std::make_shared<int>(0);
    Disposable sub;
    {
        Subject<int> subject;
        sub = subject.Subscribe([captured](int) {});
        // One owner is the local pointer, the other the copy inside the handler.
        EXPECT_EQ(captured.use_count(), 2);
    }
    // The handle sub still exists here, yet it must not keep the handler or its captures alive
    // once the subject is gone.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(NotificationRules, DisposedSubscriptionReleasesItsHandlerOnlyAfterItReturns) {
    Subject<int> subject;
    auto captured = std::make_shared<int>(7);
    std::weak_ptr<int> watch = captured;
    Disposable self;
    int seen = 0;
    // Moving the pointer into the handler makes it the sole owner, so watch tells exactly when the
    // handler is released. Releasing it inside Dispose would destroy the integer before the next
    // line reads it.
    self = subject.Subscribe([&, captured = std::move(captured)](int) {
        self.Dispose();
        seen = *captured; // still alive: the handler is running
    });
    subject.OnNext(1);
    EXPECT_EQ(seen, 7);
    // Once OnNext has returned, the disposed handler is gone and the integer with it, although
    // self is still in scope.
    EXPECT_TRUE(watch.expired());
}

TEST(NotificationRules, SubjectEndsEveryoneAndTellsLateSubscribersAtOnce) {
    Subject<int> subject;
    std::string trace;
    subject.Subscribe([&](int v) { trace += std::to_string(v); }, [&] { trace += "C"; });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    // The subject has completed, so this subscriber gets only the completion, inside Subscribe.
    // The trace is 1, then C; the 2 sent after completion is lost, and c follows.
    subject.Subscribe([&](int) { trace += "late"; }, [&] { trace += "c"; });
    EXPECT_EQ(trace, "1Cc");
    EXPECT_FALSE(subject.HasObservers());

    Subject<int> failing;
    std::string error;
    failing.OnError(std::make_exception_ptr(std::runtime_error("lost")));
    // The subject failed before anyone subscribed. It keeps the error and delivers it inside this
    // call, so the text can be checked straight away.
    failing.Subscribe([](int) {},
                      [&](std::exception_ptr e) {
                          try {
                              std::rethrow_exception(e);
                          } catch (const std::exception& ex) {
                              error = ex.what();
                          }
                      });
    EXPECT_EQ(error, "lost");
}

TEST(NotificationRules, StreamErrorWithoutAnErrorHandlerIsLogged) {
    LogCapture log;
    Subject<int> subject;
    // With no error handler given, the stream's error has to end up in the log rather than vanish
    // or be thrown at the caller of OnError.
    subject.Subscribe([](int) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("stream broke")));
    EXPECT_EQ(log.Count(LogType::Exception, "stream broke"), 1);
}

} // namespace
