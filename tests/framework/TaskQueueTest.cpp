/*
 * Drives TaskQueue through short scripts and compares the resulting journal, the running and
 * queued counts and the started state. A fake task does no work: it notes when the queue starts or
 * stops it, and ends when the script calls Finish or Fail, or inside Start if told to. QueueScene
 * writes the queue's own Complete and Error events into the same journal, so the order of stops,
 * starts and reports can be checked as one list. Separate tests cover start times and null
 * arguments.
 */
#include "FrameworkFixture.h"

#include "framework/studio/TaskQueue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Quarvin::Common::TaskQueue;
using Quarvin::Common::TaskQueueMode;
using Quarvin::Utils::Action;

// A task that writes its starts and stops into a journal and ends when the test says so.
class FakeTask final : public Quarvin::Common::ITask<FakeTask> {
public:
    FakeTask(std::string name, std::vector<std::string>& journal)
        : Name(std::move(name)), _journal(journal) {}

    const Action<FakeTask*>& Complete() const override { return _complete; }
    // Replaces the whole action; a caller that wants to add a handler has to read the current one,
    // extend it and set it again.
    void Complete(Action<FakeTask*> value) override { _complete = std::move(value); }
    const Action<FakeTask*>& Error() const override { return _error; }
    void Error(Action<FakeTask*> value) override { _error = std::move(value); }
    void Start() override {
        _journal.push_back("start " + Name);
        // The callback then runs before Start has returned, so the queue is entered again while it
        // is still starting tasks.
        if (endsInStart) Finish();
    }
    void Stop() override { _journal.push_back("stop " + Name); }

    // Invokes whatever callback is set at this moment. The task does not remember that it ended or
    // was stopped, so ignoring a late end is up to the queue.
    void Finish() { _complete.Invoke(this); }
    void Fail() { _error.Invoke(this); }

    const std::string Name;
    bool endsInStart = false;

private:
    // Refers to the journal of the scene, which has to outlive the task.
    std::vector<std::string>& _journal;
    Action<FakeTask*> _complete, _error;
};

// A queue with named tasks; the journal also shows what the queue reports.
class QueueScene {
public:
    // The handlers capture this, so the scene must stay where it was built.
    QueueScene(int maxThreads, TaskQueueMode mode) : queue(maxThreads, mode) {
        queue.Complete += [this](FakeTask* task) { journal.push_back("complete " + NameOf(task)); };
        queue.Error += [this](FakeTask* task) { journal.push_back("error " + NameOf(task)); };
    }
    // Makes a task the first time its name is used and returns the same one afterwards, so
    // Task("a") after Add("ab") is the queued task. The scene owns the tasks; their addresses stay
    // valid when more names are added, because the map holds pointers.
    FakeTask* Task(const std::string& name) {
        auto& task = _tasks[name];
        if (!task) task = std::make_unique<FakeTask>(name, journal);
        return task.get();
    }
    // Each character names one task: "abc" queues a, b and c in that order.
    void Add(const std::string& names) {
        for (char name : names)
            queue.Add(Task(std::string(1, name)));
    }

    // Declared before the tasks and the queue, so it is destroyed after them; the tasks keep a
    // reference to it and the queue's handlers write to it.
    std::vector<std::string> journal;

private:
    // The queue reports the end of a whole RunAll run with a null task, which has to show up in
    // the journal too.
    static std::string NameOf(const FakeTask* task) { return task ? task->Name : "null"; }
    std::map<std::string, std::unique_ptr<FakeTask>> _tasks; // outlive the queue

public:
    TaskQueue<FakeTask> queue;
};

// One scenario: the script runs on a fresh scene, and the fields after it hold what is expected
// once it has returned.
struct QueueCase {
    const char* name;
    int maxThreads;
    TaskQueueMode mode;
    std::function<void(QueueScene&)> script;
    std::vector<std::string> journal;
    // Counts left at the end of the script, not the highest ones reached.
    int running, queued;
    // Compared with IsRunning(), which can be false while tasks are still queued, as after Stop.
    bool started;
};

class TaskQueueScenarios : public TestSupport::FrameworkTest,
                           public ::testing::WithParamInterface<QueueCase> {};

TEST_P(TaskQueueScenarios, RunsInOrderAndStopsAsItsModeSays) {
    QueueScene scene(GetParam().maxThreads, GetParam().mode);
    GetParam().script(scene);
    // The whole journal is compared, so an extra start, stop or report fails the case just as a
    // missing one does.
    EXPECT_EQ(scene.journal, GetParam().journal);
    EXPECT_EQ(scene.queue.RunningTasks(), GetParam().running);
    EXPECT_EQ(scene.queue.QueuedTasks(), GetParam().queued);
    EXPECT_EQ(scene.queue.IsRunning(), GetParam().started);
}

// Each row reads: name, slots, mode, script, expected journal, running, queued, started. The name
// becomes part of the test name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Queue, TaskQueueScenarios,
    ::testing::Values(QueueCase{"EmptyStartCompletesWithNull",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) { s.queue.Start(); },
                                {"complete null"},
                                0,
                                0,
                                false},
                      QueueCase{"ZeroSlotsRunOneAtATime",
                                0,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    s.queue.Start();
                                    // The end of a leaves room for b. Once b ends too, nothing is
                                    // running or queued, and the run closes with the null
                                    // completion.
                                    s.Task("a")->Finish();
                                    s.Task("b")->Finish();
                                },
                                {"start a", "start b", "complete null"},
                                0,
                                0,
                                false},
                      QueueCase{"AddedWhileStoppedWaitsAndAddFrontGoesFirst",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    // The queue is not started yet, so nothing runs. The order
                                    // becomes c, a, b; Start gives the one slot to c and leaves 2
                                    // queued.
                                    s.queue.AddFront(s.Task("c"));
                                    s.queue.Start();
                                },
                                {"start c"},
                                1,
                                2,
                                true},
                      QueueCase{"StopOnCompleteStopsTheOtherAndKeepsTheQueued",
                                2,
                                TaskQueueMode::StopOnComplete,
                                [](QueueScene& s) {
                                    s.Add("abc");
                                    s.queue.Start();
                                    // a and b hold the two slots and c waits. The end of a first
                                    // stops b and is then reported, so "stop b" comes before
                                    // "complete a"; c stays queued.
                                    s.Task("a")->Finish();
                                    s.Task("b")->Finish(); // stopped: its end no longer reaches the queue
                                },
                                {"start a", "start b", "stop b", "complete a"},
                                0,
                                1,
                                false},
                      QueueCase{"TasksEndingInsideStart",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Task("a")->endsInStart = true;
                                    s.Task("b")->endsInStart = true;
                                    s.Add("abc");
                                    // One call goes through a and b, which both end inside their
                                    // own Start, and leaves c in the single slot.
                                    s.queue.Start();
                                },
                                {"start a", "start b", "start c"},
                                1,
                                0,
                                true},
                      QueueCase{"AllEndingInsideStartCompleteOnce",
                                2,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Task("a")->endsInStart = true;
                                    s.Task("b")->endsInStart = true;
                                    s.Add("ab");
                                    // The running count can fall to 0 while tasks are still being
                                    // started, yet the end of the run must be reported once, after
                                    // the last task.
                                    s.queue.Start();
                                },
                                {"start a", "start b", "complete null"},
                                0,
                                0,
                                false},
                      QueueCase{"ClearKeepsItStartedAndANewTaskStartsAtOnce",
                                2,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("abc");
                                    s.queue.Start();
                                    // Stops a and b and drops the waiting c without an entry, but
                                    // leaves the queue started. That is why d starts inside Add.
                                    s.queue.Clear();
                                    s.Add("d");
                                },
                                {"start a", "start b", "stop a", "stop b", "start d"},
                                1,
                                0,
                                true},
                      QueueCase{"RemovingARunningTaskStartsTheNext",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("abc");
                                    s.queue.Start();
                                    // c is only queued, so it goes without a stop entry.
                                    s.queue.Remove(s.Task("c"));
                                    // x was not added to the queue; removing it changes nothing.
                                    s.queue.Remove(s.Task("x"));
                                    // a is running, so it is stopped and its slot goes to b. With
                                    // c gone as well, 1 task runs and 0 are queued.
                                    s.queue.Remove(s.Task("a"));
                                },
                                {"start a", "stop a", "start b"},
                                1,
                                0,
                                true},
                      QueueCase{"StopLetsTheRunningFinishAndStartsNothing",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    s.queue.Start();
                                    // Writes no "stop a", because the running task is left alone.
                                    // When it ends, b is not started and no completion is
                                    // reported.
                                    s.queue.Stop();
                                    s.Task("a")->Finish();
                                },
                                {"start a"},
                                0,
                                1,
                                false},
                      QueueCase{"StopImmediatelyKeepsTheQueued",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    s.queue.Start();
                                    // In contrast to Stop, the running task is stopped at once,
                                    // and its later Finish has no effect. b stays queued.
                                    s.queue.StopImmediately();
                                    s.Task("a")->Finish();
                                },
                                {"start a", "stop a"},
                                0,
                                1,
                                false},
                      // A failure is dropped silently and the run still ends as a success.
                      QueueCase{"RunAllDropsAFailedTask",
                                1,
                                TaskQueueMode::RunAll,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    s.queue.Start();
                                    // The failure frees the slot for b and leaves no entry of its
                                    // own in the journal.
                                    s.Task("a")->Fail();
                                    s.Task("b")->Finish();
                                },
                                {"start a", "start b", "complete null"},
                                0,
                                0,
                                false},
                      QueueCase{"StopOnCompleteDropsAFailedTask",
                                1,
                                TaskQueueMode::StopOnComplete,
                                [](QueueScene& s) {
                                    s.Add("ab");
                                    s.queue.Start();
                                    // Only a completion stops the queue in this mode, so b takes
                                    // over the slot and the queue stays started.
                                    s.Task("a")->Fail();
                                },
                                {"start a", "start b"},
                                1,
                                0,
                                true},
                      QueueCase{"StopOnErrorReportsTheFirstFailure",
                                2,
                                TaskQueueMode::StopOnError,
                                [](QueueScene& s) {
                                    s.Add("abc");
                                    s.queue.Start();
                                    // The failure of b stops a first and is then reported, so
                                    // "stop a" comes before "error b". The failure of a follows
                                    // its stop and no longer reaches the queue, and c stays
                                    // queued.
                                    s.Task("b")->Fail();
                                    s.Task("a")->Fail();
                                },
                                {"start a", "start b", "stop a", "error b"},
                                0,
                                1,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

class TaskQueueTest : public TestSupport::FrameworkTest {};

TEST_F(TaskQueueTest, StartTimesStayAlignedWithTheRunningTasks) {
    QueueScene scene(2, TaskQueueMode::RunAll);
    runtime.Step(0.25);
    scene.Add("a");
    scene.queue.Start();
    runtime.Step(0.25);
    scene.Add("bc");
    // Times are in milliseconds: a started after 0.25 s = 250, b after 0.25 + 0.25 = 0.5 s = 500.
    // c is still queued and has no start time.
    EXPECT_EQ(scene.queue.GetRunningTasksTimeStart(), (std::vector<int>{250, 500}));
    // Running tasks come first, then the queued ones.
    EXPECT_EQ(scene.queue.GetAllTasks(),
              (std::vector<FakeTask*>{scene.Task("a"), scene.Task("b"), scene.Task("c")}));
    runtime.Step(0.25);
    // Takes a out of both lists, and c starts in its place at 0.75 s = 750. If the time of a
    // stayed behind, b would be paired with 250 instead of 500.
    scene.Task("a")->Finish();
    EXPECT_EQ(scene.queue.GetRunningTasks(), (std::vector<FakeTask*>{scene.Task("b"), scene.Task("c")}));
    EXPECT_EQ(scene.queue.GetRunningTasksTimeStart(), (std::vector<int>{500, 750}));
}

TEST_F(TaskQueueTest, ANullTaskIsRefusedByName) {
    TaskQueue<FakeTask> queue;
    // The three calls share one check: each must throw and name its parameter "task".
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { queue.Add(nullptr); }, [&] { queue.AddFront(nullptr); }, [&] { queue.Remove(nullptr); }}) {
        try {
            call();
            ADD_FAILURE() << "a null task was taken";
        } catch (const Engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "task");
        }
    }
    // The refused calls must leave nothing behind in the queue.
    EXPECT_EQ(queue.TaskCount(), 0);
}

} // namespace
