#pragma once
// A unit of work that a TaskQueue runs. T is the task class itself. The task reports its own end:
// it invokes Complete with itself when it has finished and Error with itself when it has failed.
// The queue adds its handlers to both callbacks when it starts the task and takes them away again.
#include "framework/studio/Action.h"

namespace Quarvin::Common {

template <class T> class ITask {
public:
    virtual ~ITask() = default;

    virtual const Quarvin::Utils::Action<T*>& Complete() const = 0;
    virtual void Complete(Quarvin::Utils::Action<T*> value) = 0;
    virtual const Quarvin::Utils::Action<T*>& Error() const = 0;
    virtual void Error(Quarvin::Utils::Action<T*> value) = 0;
    // Begins the work; the task may end inside this call.
    virtual void Start() = 0;
    // Abandons the work; the queue has taken its handlers away before it calls this.
    virtual void Stop() = 0;
};

} // namespace Quarvin::Common
