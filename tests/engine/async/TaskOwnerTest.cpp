#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskCompletionSource.h"

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::Gate;
using AsyncTests::Host;
using AsyncTests::LiveLocal;

// A task started inside a behaviour's hook belongs to that behaviour: once the behaviour is
// destroyed, no more of its body runs, and its locals unwind.
namespace {

struct Probe {
    int alive = 0;
    bool resumed = false;
    TaskCompletionSource<> never;
    Gate gate;
};

Task<> WaitsOnDelay(Probe& p) {
    LiveLocal local(p.alive);
    co_await Delay(5);
    p.resumed = true;
}

Task<> InnerDelay(Probe& p) {
    LiveLocal local(p.alive);
    co_await Delay(5);
    p.resumed = true;
}

// The inner task is created after the hook has returned: it takes its owner from this body, and
// goes on alone after this body has ended.
Task<> ForgetsInnerTask(Probe& p) {
    co_await NextFrame();
    InnerDelay(p).Forget();
}

Task<> WaitsOnSource(Probe& p) {
    LiveLocal local(p.alive);
    co_await p.never;
    p.resumed = true;
}

Task<> WaitsOnGate(Probe& p) {
    LiveLocal local(p.alive);
    co_await p.gate;
    p.resumed = true;
}

struct OwnerCase {
    const char* name;
    Task<> (*start)(Probe& p);
    bool foreign; // the awaitable is not the module's own: the task learns of the loss on resuming
};

class OwnerDestroyed : public AsyncTest, public ::testing::WithParamInterface<OwnerCase> {};

} // namespace

TEST_P(OwnerDestroyed, WhileItsTaskWaitsTheBodyNeverResumes) {
    Probe probe;
    Host& host = MakeHost();
    host.onStart = [&](Host&) { GetParam().start(probe).Forget(); };
    runtime.RunFor(1);
    ASSERT_EQ(probe.alive, 1);

    Object::Destroy(&host.gameObject());
    runtime.Step();
    if (GetParam().foreign) {
        EXPECT_EQ(probe.alive, 1);
        probe.gate.Open();
    }
    EXPECT_EQ(probe.alive, 0) << "the body's locals have unwound";
    runtime.RunFor(10);
    EXPECT_FALSE(probe.resumed);
    EXPECT_EQ(Exceptions(), 0) << "a cancelled forgotten task logs nothing";
}

INSTANTIATE_TEST_SUITE_P(Task, OwnerDestroyed,
                         ::testing::Values(OwnerCase{"Delay", WaitsOnDelay, false},
                                           OwnerCase{"TaskForgottenByTheBody", ForgetsInnerTask, false},
                                           OwnerCase{"CompletionSource", WaitsOnSource, false},
                                           OwnerCase{"ForeignAwaitable", WaitsOnGate, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class TaskOwnerTest : public AsyncTest {};

TEST_F(TaskOwnerTest, OnlyTheDestroyedBehavioursTasksStop) {
    Probe mine, other, unowned;
    Host& host = MakeHost("doomed");
    Host& survivor = MakeHost("survivor");
    host.onStart = [&](Host&) { WaitsOnDelay(mine).Forget(); };
    survivor.onStart = [&](Host&) { WaitsOnDelay(other).Forget(); };
    runtime.Step();
    WaitsOnDelay(unowned).Forget(); // no hook runs: nobody owns it

    Object::Destroy(&host);
    runtime.RunFor(6);
    EXPECT_FALSE(mine.resumed);
    EXPECT_TRUE(other.resumed);
    EXPECT_TRUE(unowned.resumed);
}
