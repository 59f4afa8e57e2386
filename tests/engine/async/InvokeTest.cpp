/*
 * Checks named delayed calls through the observable journal: each scheduled call writes a word,
 * and the tests compare the words after stepping a simulated runtime. Later schedules such a call
 * on a host and Run turns seconds into whole frames, so a test picks its moment by alternating the
 * two. The cases cover timing, a stopped clock, cancelling by name or by owner, the end of the
 * owner, and errors thrown by a call.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/async/Invoke.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"

#include <stdexcept>

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::Host;

namespace {

class InvokeTest : public AsyncTest {
protected:
    // Calls "Tick" on the host after `seconds`, writing `what` when it runs.
    void Later(Host& host, double seconds, const std::string& what, const std::string& name = "Tick") {
        // `what` is captured by value because the call runs after Later has returned; the journal
        // is reached through the fixture, which outlives the frames it runs.
        Invokes::Invoke(host, name, seconds, [this, what] { journal.push_back(what); });
    }
    // The cast truncates, so 0.5 is added to round to the nearest frame: with frames of 0.02 s,
    // 0.9 s gives 45 even if the division comes out just under it.
    void Run(double seconds) { runtime.RunFrames(static_cast<int>(seconds / runtime.FrameDuration() + 0.5)); }
};

TEST_F(InvokeTest, RunsOnceAfterItsGameTimeAndNeverInTheFrameItWasAskedIn) {
    Host& host = MakeHost();
    Later(host, 0, "now");
    EXPECT_TRUE(Invokes::IsInvoking(host, "Tick"));
    EXPECT_TRUE(journal.empty()) << "a zero delay waits for the next frame";
    runtime.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"now"});
    EXPECT_FALSE(Invokes::IsInvoking(host, "Tick"));

    Later(host, 1, "after a second");
    // 0.9 s and then 0.2 s put the checks on both sides of the one-second mark, at 0.9 and 1.1.
    Run(0.9);
    EXPECT_EQ(journal.size(), 1u);
    Run(0.2);
    EXPECT_EQ(journal.back(), "after a second");
    Run(2);
    EXPECT_EQ(journal.size(), 2u) << "once only";
}

TEST_F(InvokeTest, AStoppedClockHoldsIt) {
    Host& host = MakeHost();
    Later(host, 0.5, "held");
    Time::timeScale(0);
    // These frames cover four times the delay, yet at scale 0 none of it counts, so the call is
    // still pending afterwards.
    Run(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Invokes::IsInvoking(host, "Tick"));
    Time::timeScale(1);
    Run(0.6);
    EXPECT_EQ(journal, std::vector<std::string>{"held"});
}

TEST_F(InvokeTest, CancellingANameTakesBackOnlyThatNameOnThatOwner) {
    Host& host = MakeHost("host");
    Host& other = MakeHost("other");
    Later(host, 0.5, "first press");
    // A second call under a name does not replace the first; cancelling "Tick" has to remove both.
    Later(host, 0.7, "second press");
    Later(host, 0.5, "release", "Release");
    Later(other, 0.5, "other's press");
    Invokes::CancelInvoke(host, "Tick");
    Invokes::CancelInvoke(host, "Missing"); // nothing pending under it: nothing happens
    EXPECT_FALSE(Invokes::IsInvoking(host, "Tick"));
    EXPECT_TRUE(Invokes::IsInvoking(host, "Release"));
    EXPECT_TRUE(Invokes::IsInvoking(other, "Tick"));
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"release", "other's press"}));
}

TEST_F(InvokeTest, CancellingEverythingOfAnOwner) {
    Host& host = MakeHost();
    Later(host, 0.2, "a");
    Later(host, 0.2, "b", "Other");
    Invokes::CancelInvoke(host);
    Run(1);
    EXPECT_TRUE(journal.empty());
    Later(host, 0.2, "again"); // the owner can ask again after a cancel
    Run(0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"again"});
}

TEST_F(InvokeTest, ADisabledOwnerStillGetsItADestroyedOneNever) {
    Host& disabled = MakeHost("disabled");
    Host& destroyed = MakeHost("destroyed");
    Later(disabled, 0.2, "disabled ran");
    // Both owners ask for the same delay and are changed before it ends, so the difference in
    // outcome comes from the change alone.
    Later(destroyed, 0.2, "destroyed ran");
    disabled.gameObject().SetActive(false);
    Object::Destroy(&destroyed.gameObject());
    Run(1);
    EXPECT_EQ(journal, std::vector<std::string>{"disabled ran"});
}

TEST_F(InvokeTest, AThrowingCallIsLoggedAndTheNextStillRuns) {
    Host& host = MakeHost();
    Invokes::Invoke(host, "Tick", 0.1, [] { throw std::runtime_error("broken"); });
    // Due after the same 0.1 s but asked for second, so it shows that the exception does not take
    // later calls with it.
    Later(host, 0.1, "next");
    Run(0.5);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"next"});
}

// A task the call starts belongs to its owner: destroying the owner stops the task's body.
Task<> WaitThenWrite(std::vector<std::string>& journal) {
    co_await Delay(0.5);
    journal.push_back("task went on");
}

TEST_F(InvokeTest, TasksStartedByTheCallBelongToItsOwner) {
    Host& host = MakeHost();
    Invokes::Invoke(host, "Tick", 0, [this] { WaitThenWrite(journal).Forget(); });
    // Runs the zero-delay call, which starts the task; the task then waits 0.5 s, so the owner is
    // destroyed while the body is suspended.
    runtime.Step();
    ASSERT_TRUE(journal.empty());
    Object::Destroy(&host.gameObject());
    Run(1);
    EXPECT_TRUE(journal.empty());
}

} // namespace
