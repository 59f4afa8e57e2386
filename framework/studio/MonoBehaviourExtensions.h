#pragma once
// Timers run as routines on a behaviour: they end with the behaviour's routines (when it is
// destroyed or its object deactivated). A timer waits its delay on game time (the time scale
// holds it) or, with ignoreTimeScale, on real time polled once per frame; then it calls the
// action, and starts over while repeatable. A repeating timer always waits at least one frame
// per round, even with a delay of 0 or less.
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>

class MonoBehaviourExtensions {
public:
    MonoBehaviourExtensions() = delete;

    // Starts the timer on the behaviour (its first step at once); nothing for a null behaviour.
    static std::optional<Engine::RoutineHandle> StartBehaviourTimer(Engine::Behaviour* behaviour, float delay,
                                                                    bool repeatable, bool ignoreTimeScale,
                                                                    std::function<void()> action);
    static std::optional<Engine::RoutineHandle> StartBehaviourTimer(Engine::Behaviour* behaviour, float delay,
                                                                    bool repeatable,
                                                                    std::function<void()> action) {
        return StartBehaviourTimer(behaviour, delay, repeatable, false, std::move(action));
    }
    static std::optional<Engine::RoutineHandle> StartBehaviourTimer(Engine::Behaviour* behaviour, float delay,
                                                                    std::function<void()> action) {
        return StartBehaviourTimer(behaviour, delay, false, false, std::move(action));
    }
    // Stops the timer (when the behaviour still lives) and empties the caller's variable; nothing
    // for an empty variable.
    static void StopBehaviourTimer(const Engine::Behaviour* behaviour,
                                   std::optional<Engine::RoutineHandle>& timer);
    // The timer routine itself, not started.
    static Engine::Routine TimerBehaviourCoroutine(float delay, bool repeatable, bool ignoreTimeScale,
                                                   std::function<void()> action);
    // The behaviour's transform as a rect transform, or null for a plain transform.
    static Engine::RectTransform* RectTransform(Engine::Behaviour& behaviour) {
        return dynamic_cast<Engine::RectTransform*>(&behaviour.transform());
    }
};
