#pragma once
// Runs frame-stepped routines for code that has no behaviour of its own (see Engine::Routines for
// the stepping rules: the first step runs inside Run).
#include "engine/async/Routine.h"

namespace Quarvin::Utils {

class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;
    // Starts the routine on the host; its first step runs before this returns.
    virtual Engine::RoutineHandle Run(Engine::Routine routine) = 0;
    // Stops that routine before its next step.
    virtual void Stop(const Engine::RoutineHandle& routine) = 0;
};

} // namespace Quarvin::Utils
