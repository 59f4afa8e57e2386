#pragma once
// When a task queue stops on its own: after its last task, at the first completed task, or at the
// first failed one.
namespace Quarvin::Common {

enum class TaskQueueMode { RunAll = 0, StopOnComplete = 1, StopOnError = 2 };

} // namespace Quarvin::Common
