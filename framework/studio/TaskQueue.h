#pragma once
// Runs tasks first in, first out, at most `maxThreads` at once, on the main thread. Started, the
// queue starts waiting tasks while a slot is free; once nothing is left to run it stops by itself
// and raises Complete with null. In StopOnComplete mode the first task to finish stops the queue
// instead (the other running tasks are stopped, the waiting ones stay queued) and Complete carries
// that task; StopOnError does the same for the first failure through Error. In the other modes a
// failed task is dropped and the queue goes on without raising Error.
// Rules: tasks are the caller's and must outlive their stay in the queue; a task may end inside its
// own Start(); what a task's Start() or Stop() throws goes on to the caller of the queue operation.
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "framework/studio/Action.h"
#include "framework/studio/ITask.h"
#include "framework/studio/TaskQueueMode.h"

#include <algorithm>
#include <deque>
#include <type_traits>
#include <vector>

namespace Quarvin::Common {

template <class TTask> class TaskQueue {
public:
    // Raised with null when the queue has run out of work, or with the first finished task in
    // StopOnComplete mode.
    Quarvin::Utils::Action<TTask*> Complete;
    // Raised with the first failed task in StopOnError mode.
    Quarvin::Utils::Action<TTask*> Error;

    // One task at a time, RunAll; stopped.
    TaskQueue() : TaskQueue(1, TaskQueueMode::RunAll) {}
    // `maxThreads` below 2 runs one task at a time; stopped.
    TaskQueue(int maxThreads, TaskQueueMode mode)
        : _maxThreads(maxThreads < 2 ? 1 : maxThreads), _mode(mode) {
        static_assert(std::is_base_of_v<ITask<TTask>, TTask>,
                      "a queued task implements ITask of its own class");
    }
    // Takes the queue's handlers away from the tasks still running.
    virtual ~TaskQueue() {
        for (TTask* task : _runningTasks)
            Detach(task);
    }
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // ---- Work: a null task throws ArgumentNullException naming "task".
    // Queues the task at the back and starts what the queue can; returns the task.
    virtual TTask* Add(TTask* task) {
        RequireTask(task);
        _queuedTasks.push_back(task);
        CheckQueue();
        return task;
    }
    // Queues the task at the front and starts what the queue can; returns the task.
    virtual TTask* AddFront(TTask* task) {
        RequireTask(task);
        _queuedTasks.push_front(task);
        CheckQueue();
        return task;
    }
    // Drops a waiting task; stops a running one and lets the next start; ignores any other.
    void Remove(TTask* task) {
        RequireTask(task);
        if (auto queued = std::find(_queuedTasks.begin(), _queuedTasks.end(), task);
            queued != _queuedTasks.end()) {
            _queuedTasks.erase(queued);
            return;
        }
        if (!TakeOutOfRunning(task)) return;
        task->Stop();
        CheckQueue();
    }

    // ---- Running state
    // Starts the queue unless it is started already.
    void Start() {
        if (_running) return;
        _running = true;
        CheckQueue();
    }
    // No new task starts; the running ones go on and nothing is reported.
    void Stop() { _running = false; }
    // Stops the running tasks and the queue; waiting tasks stay queued.
    void StopImmediately() {
        StopRunningTasks();
        _running = false;
    }
    // Empties the queue and stops the running tasks; the queue stays started or stopped.
    void Clear() {
        _queuedTasks.clear();
        StopRunningTasks();
    }

    // ---- Queries
    int TaskCount() const { return RunningTasks() + QueuedTasks(); }
    int RunningTasks() const { return static_cast<int>(_runningTasks.size()); }
    int QueuedTasks() const { return static_cast<int>(_queuedTasks.size()); }
    bool IsRunning() const { return _running; }
    // The running tasks in start order (a copy).
    std::vector<TTask*> GetRunningTasks() const { return _runningTasks; }
    // The running tasks, then the waiting ones front first (a copy).
    std::vector<TTask*> GetAllTasks() const {
        std::vector<TTask*> all = _runningTasks;
        all.insert(all.end(), _queuedTasks.begin(), _queuedTasks.end());
        return all;
    }
    // For each running task, at the same index: its start on the real clock in milliseconds, kept
    // to the low 31 bits so that it is never negative.
    const std::vector<int>& GetRunningTasksTimeStart() const { return _runningTasksTimeStart; }

protected:
    // A running task has finished: it leaves, then the mode decides whether the queue goes on.
    virtual void OnTaskComplete(TTask* task) { EndTask(task, TaskQueueMode::StopOnComplete, Complete); }

private:
    void OnTaskError(TTask* task) { EndTask(task, TaskQueueMode::StopOnError, Error); }

    void EndTask(TTask* task, TaskQueueMode stopMode, const Quarvin::Utils::Action<TTask*>& report) {
        TakeOutOfRunning(task);
        if (_mode != stopMode) return CheckQueue();
        StopImmediately();
        report.Invoke(task);
    }

    // Starts waiting tasks while a slot is free; stops and reports once nothing is left to run.
    // A task that ends inside its Start() runs this again; the loop goes on from what that left.
    void CheckQueue() {
        while (_running && !_queuedTasks.empty() && RunningTasks() < _maxThreads)
            StartNext();
        if (!_running || !_runningTasks.empty()) return;
        _running = false;
        Complete.Invoke(nullptr);
    }

    void StartNext() {
        TTask* task = _queuedTasks.front();
        _queuedTasks.pop_front();
        task->Complete(task->Complete() + CompletionHandler());
        task->Error(task->Error() + ErrorHandler());
        _runningTasks.push_back(task);
        _runningTasksTimeStart.push_back(static_cast<int>(Engine::Time::TickCountMs() & 0x7FFFFFFF));
        task->Start();
    }

    // Each running task is detached and stopped; tasks that start meanwhile keep running.
    void StopRunningTasks() {
        const std::vector<TTask*> stopping = _runningTasks;
        for (TTask* task : stopping) {
            if (TakeOutOfRunning(task)) task->Stop();
        }
    }

    // Detaches the queue's handlers and drops the task and its start time; false when not running.
    bool TakeOutOfRunning(TTask* task) {
        const auto running = std::find(_runningTasks.begin(), _runningTasks.end(), task);
        if (running == _runningTasks.end()) return false;
        const auto index = running - _runningTasks.begin();
        _runningTasks.erase(running);
        _runningTasksTimeStart.erase(_runningTasksTimeStart.begin() + index);
        Detach(task);
        return true;
    }

    void Detach(TTask* task) {
        task->Complete(task->Complete() - CompletionHandler());
        task->Error(task->Error() - ErrorHandler());
    }

    Quarvin::Utils::Action<TTask*> CompletionHandler() {
        return Quarvin::Utils::Action<TTask*>::Bind(this, &TaskQueue::OnTaskComplete, "OnTaskComplete");
    }
    Quarvin::Utils::Action<TTask*> ErrorHandler() {
        return Quarvin::Utils::Action<TTask*>::Bind(this, &TaskQueue::OnTaskError, "OnTaskError");
    }

    static void RequireTask(const TTask* task) {
        if (!task) throw Engine::ArgumentNullException("task");
    }

    std::deque<TTask*> _queuedTasks;
    std::vector<TTask*> _runningTasks;
    std::vector<int> _runningTasksTimeStart;
    bool _running = false;
    int _maxThreads;
    const TaskQueueMode _mode;
};

} // namespace Quarvin::Common
