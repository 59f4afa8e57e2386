#pragma once
// Routines on the shared host for code without a behaviour:
//     RoutineHandle poll = CoroutineExtention::Run(PollForScreen(callback));
// Beware: the routine keeps running when the object whose code it steps is destroyed; it must
// check its own handles. The host is taken at the first call and kept while it lives (a host that
// is gone is looked up again); calling while there is none throws InvalidOperationException.
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "framework/studio/CoroutineManager.h"

namespace System::Collections {

class CoroutineExtention {
public:
    // Starts the routine on the host; its first step runs before this returns.
    static Engine::RoutineHandle Run(Engine::Routine routine);
    // Stops the routine on the host.
    static void Stop(const Engine::RoutineHandle& routine);

private:
    static Quarvin::Utils::ICoroutineManager& Host();

    inline static Engine::Ref<Quarvin::Utils::CoroutineManager> _coroutineManager;
};

} // namespace System::Collections
