/*
 * Checks coroutine routines that belong to a behaviour and advance with a simulated runtime. Small
 * routines note their steps in `frames` or `journal`, and a local in the coroutine frame keeps
 * `alive` up to date, so a test can tell a routine that merely stopped stepping from one whose
 * frame was destroyed. Tests start a routine on a host, step frames, and compare these records
 * with the handle's state. Two parameterised suites cover the kinds of yield and the ways a host
 * can go away.
 */
#include "AsyncTestSupport.h"

#include "engine/async/Delay.h"
#include "engine/async/Routine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <stdexcept>

using namespace Engine;
using AsyncTests::AsyncTest;
using AsyncTests::Host;
using AsyncTests::LiveLocal;

class RoutineTest : public AsyncTest {
protected:
    // Without this frame length the fixed-step case could not expect exactly one frame between
    // steps.
    void SetUp() override { runtime.FrameDuration(0.02); } // one fixed step per frame
};

namespace {

// Notes the frame of each step, forever.
template <class Yield> Routine EveryStep(Yield yield, std::vector<int>& frames, int& alive) {
    // Sits in the coroutine frame. As the loop has no end, `alive` falls again only when somebody
    // destroys the suspended frame.
    LiveLocal local(alive);
    for (;;) {
        frames.push_back(Time::frameCount());
        co_yield yield;
    }
}

Routine Child(std::vector<std::string>& journal) {
    journal.push_back("child 1");
    co_yield nullptr;
    journal.push_back("child 2");
}

Routine Parent(std::vector<std::string>& journal) {
    journal.push_back("parent 1");
    // Yielding a routine runs the child in its place; this body goes on after the child has ended.
    co_yield Child(journal);
    journal.push_back("parent 2");
}

// Yields once before throwing, so the error arises while the runtime steps the routine and not
// inside Start.
Routine FailsOnSecondStep(std::vector<std::string>& journal) {
    journal.push_back("step 1");
    co_yield nullptr;
    throw std::runtime_error("bad step");
}

Routine DeactivatesItsObject(Host& host, int& alive) {
    LiveLocal local(alive);
    co_yield nullptr;
    // The body is still running here, and a coroutine frame may only be destroyed while suspended,
    // so the stop must cope with a routine that is on the call stack. The yield below gives
    // control back.
    host.gameObject().SetActive(false);
    co_yield nullptr;
}

Task<> NotesAfterASecond(std::vector<std::string>& journal, int& alive) {
    LiveLocal local(alive);
    co_await Delay(1.0);
    journal.push_back("resumed");
}

Routine StartsATaskInItsSecondStep(std::vector<std::string>& journal, int& alive) {
    // Moves the start of the task out of the Start call, so the task must find its owner while the
    // runtime is resuming the routine.
    co_yield nullptr;
    NotesAfterASecond(journal, alive).Forget();
}

struct YieldCase {
    const char* name;
    // A plain function pointer gives all cases one type although EveryStep is instantiated with a
    // different Yield in each; the lambdas convert to it because they capture nothing.
    Routine (*start)(std::vector<int>& frames, int& alive);
    int framesApart;
};

class Yields : public RoutineTest, public ::testing::WithParamInterface<YieldCase> {};

} // namespace

TEST_P(Yields, StepTheRoutineThatManyFramesApart) {
    Host& host = MakeHost();
    RoutineHandle handle = Routines::Start(host, GetParam().start(frames, alive));
    EXPECT_EQ(frames, (std::vector<int>{0})) << "the first step runs inside Start";

    const int gap = GetParam().framesApart;
    // For a gap of 3 this runs 6 frames and expects steps at 0, 3 and 6. Comparing the whole list
    // also catches a step in a frame between them.
    runtime.RunFrames(2 * gap);
    EXPECT_EQ(frames, (std::vector<int>{0, gap, 2 * gap}));
    EXPECT_TRUE(handle.IsRunning());
}

// A wait of zero seconds is expected to behave like a null yield: the next step comes one frame
// later, not in the same one.
INSTANTIATE_TEST_SUITE_P(
    Routine, Yields,
    ::testing::Values(
        YieldCase{"Null", [](std::vector<int>& f, int& a) { return EveryStep(nullptr, f, a); }, 1},
        YieldCase{"NextFrame", [](std::vector<int>& f, int& a) { return EveryStep(NextFrame{}, f, a); }, 1},
        YieldCase{"ZeroSeconds",
                  [](std::vector<int>& f, int& a) { return EveryStep(WaitForSeconds{0}, f, a); }, 1},
        YieldCase{"ThreeFrames", [](std::vector<int>& f, int& a) { return EveryStep(WaitFrames{3}, f, a); },
                  3},
        YieldCase{"EndOfFrame",
                  [](std::vector<int>& f, int& a) { return EveryStep(WaitForEndOfFrame{}, f, a); }, 1},
        YieldCase{"FixedStep",
                  [](std::vector<int>& f, int& a) { return EveryStep(WaitForFixedUpdate{}, f, a); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, WaitForSecondsRunsOnGameTime) {
    Time::timeScale(0.5f);
    Routines::Start(MakeHost(), EveryStep(WaitForSeconds{1}, frames, alive));
    // At half speed one game second takes two seconds of frames: 1.9 s is 0.95 of game time, and
    // the further 0.2 s brings it to 1.05.
    runtime.RunFor(1.9);
    EXPECT_EQ(frames.size(), 1u);
    runtime.RunFor(0.2);
    EXPECT_EQ(frames.size(), 2u);
    Time::timeScale(0);
    // The second wait has begun, but a scale of 0 adds no game time however long the frames go on.
    runtime.RunFor(10);
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeItsCallerGoesOn) {
    Routines::Start(MakeHost(), Parent(journal));
    // The child's first step also runs inside Start, because the parent reaches its yield there.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent 1", "child 1"}));
    // One frame both ends the child and resumes the parent; the nesting costs no extra frame.
    runtime.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent 1", "child 1", "child 2", "parent 2"}));
}

TEST_F(RoutineTest, StopByHandleAndStopAllEndOnlyTheirRoutines) {
    std::vector<int> a, b; // their routines are stopped before the test ends
    Host& host = MakeHost("host");
    Host& other = MakeHost("other");
    RoutineHandle first = Routines::Start(host, EveryStep(nullptr, a, alive));
    Routines::Start(host, EveryStep(nullptr, b, alive));
    RoutineHandle elsewhere = Routines::Start(other, EveryStep(nullptr, frames, alive));

    // Three routines are alive here. Stopping by handle leaves two, and StopAll on `host` then
    // leaves the one on `other`.
    Routines::Stop(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_EQ(alive, 2) << "stopping destroys the frame";
    Routines::StopAll(host);
    EXPECT_EQ(alive, 1);
    runtime.RunFrames(2);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 1u);
    // One step inside Start plus one in each of the two frames.
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(elsewhere.IsRunning());
}

namespace {

// One way of changing the host, with what must become of its routine.
struct StopCase {
    const char* name;
    void (*act)(Host& host);
    bool stops;
    std::size_t steps; // seen in Start and two frames; a destroyed behaviour lasts to its frame end
};

class LifeOfTheHost : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

} // namespace

TEST_P(LifeOfTheHost, StopsItsRoutinesWhenItsObjectIsDeactivatedOrItIsDestroyed) {
    GameObject* parent = GameObject::Create("parent");
    // Placed under a parent so that one case can deactivate the host from above without touching
    // its own object.
    Host& host = *GameObject::Create("child", &parent->transform())->AddComponent<Host>();
    RoutineHandle handle = Routines::Start(host, EveryStep(nullptr, frames, alive));

    GetParam().act(host);
    runtime.RunFrames(2);
    EXPECT_EQ(handle.IsRunning(), !GetParam().stops);
    // Checked as well as the handle: a stopped routine must also have released its frame.
    EXPECT_EQ(alive, GetParam().stops ? 0 : 1);
    EXPECT_EQ(frames.size(), GetParam().steps);
}

// The step counts show when the stop takes effect. Deactivation acts at once, leaving the 1 step
// from Start; destruction waits for the end of the first frame, giving 2; disabling stops nothing,
// giving 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Routine, LifeOfTheHost,
    ::testing::Values(
        StopCase{"OwnObjectDeactivated", [](Host& h) { h.gameObject().SetActive(false); }, true, 1},
        StopCase{"ParentDeactivated", [](Host& h) { h.transform().parent()->gameObject().SetActive(false); },
                 true, 1},
        StopCase{"BehaviourDestroyed", [](Host& h) { Object::Destroy(&h); }, true, 2},
        StopCase{"ObjectDestroyed", [](Host& h) { Object::Destroy(&h.gameObject()); }, true, 2},
        StopCase{"BehaviourDisabled", [](Host& h) { h.enabled(false); }, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnObject) {
    Host& host = MakeHost();
    RoutineHandle handle = Routines::Start(host, DeactivatesItsObject(host, alive));
    runtime.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, ExceptionInAStepIsLoggedAndEndsOnlyThatRoutine) {
    Host& host = MakeHost();
    RoutineHandle failing = Routines::Start(host, FailsOnSecondStep(journal));
    RoutineHandle healthy = Routines::Start(host, EveryStep(nullptr, frames, alive));
    // The failing routine throws in the first of these frames. The healthy one, started after it,
    // still steps in all three: 1 + 3 = 4.
    runtime.RunFrames(3);

    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"step 1"}));
    EXPECT_EQ(log.Count(LogType::Exception, "std::runtime_error: bad step"), 1);
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_EQ(frames.size(), 4u);
}

TEST_F(RoutineTest, TaskStartedInALaterStepBelongsToTheRoutinesBehaviour) {
    Host& host = MakeHost();
    Routines::Start(host, StartsATaskInItsSecondStep(journal, alive));
    runtime.Step();
    // The one live local is the task's, since the routine that started it has none and has already
    // run to its end. The task therefore has to be tied to the behaviour and not to the routine.
    EXPECT_EQ(alive, 1);
    Object::Destroy(&host.gameObject());
    // Longer than the task's one-second delay, so a task that was still alive would have written
    // to the journal.
    runtime.RunFor(2.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, StartNeedsAnActiveObject) {
    Host& host = MakeHost();
    host.gameObject().SetActive(false);
    EXPECT_THROW(Routines::Start(host, EveryStep(nullptr, frames, alive)), InvalidOperationException);
    // Creating a routine runs none of its body, and Start refuses before the first step, so
    // neither a note nor a live local appears.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(alive, 0);
}
