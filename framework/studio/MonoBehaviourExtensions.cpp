/*
 * Starts, stops and runs timers as routines, with the caller's optional handle as the only link
 * between a running timer and StopBehaviourTimer.
 */
#include "framework/studio/MonoBehaviourExtensions.h"

#include "engine/core/Time.h"

std::optional<Engine::RoutineHandle>
MonoBehaviourExtensions::StartBehaviourTimer(Engine::Behaviour* behaviour, float delay, bool repeatable,
                                             bool ignoreTimeScale, std::function<void()> action) {
    if (!behaviour) return std::nullopt;
    return Engine::Routines::Start(
        *behaviour, TimerBehaviourCoroutine(delay, repeatable, ignoreTimeScale, std::move(action)));
}

void MonoBehaviourExtensions::StopBehaviourTimer(const Engine::Behaviour* behaviour,
                                                 std::optional<Engine::RoutineHandle>& timer) {
    if (!timer) return;
    // A destroyed behaviour has already ended its routines, so only the handle is left to empty.
    if (behaviour && !behaviour->IsDestroyed()) Engine::Routines::Stop(*timer);
    timer.reset();
}

Engine::Routine MonoBehaviourExtensions::TimerBehaviourCoroutine(float delay, bool repeatable,
                                                                 bool ignoreTimeScale,
                                                                 std::function<void()> action) {
    do {
        if (!ignoreTimeScale) {
            co_yield Engine::WaitForSeconds{delay};
        } else {
            const double start = Engine::Time::realtimeSinceStartupAsDouble();
            bool waited = false;
            // Checked once per frame: with 0.2 s frames a 0.5 s delay fires at 0.6 s, and the next
            // round counts from there.
            while (Engine::Time::realtimeSinceStartupAsDouble() - start < delay) {
                waited = true;
                co_yield nullptr;
            }
            // With a delay of 0 the loop above never yields, and a repeating timer would spin
            // forever inside one frame.
            if (repeatable && !waited) co_yield nullptr;
        }
        if (action) action();
    } while (repeatable);
}
