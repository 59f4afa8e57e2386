/*
 * Hands out the current Runtime's clock values as free functions. Nothing is cached here: getters
 * look the runtime up on every call, and the two setters write into the same TimeState that the
 * getters read. Frame values come from that state, while the realtime functions ask the runtime's
 * real clock when called.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine::Time {
namespace {
const Runtime::TimeState& State() {
    return Runtime::Current().time();
}
} // namespace

float deltaTime() {
    // During a fixed step the step length replaces the frame's delta, so one formula works in both
    // kinds of update.
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float smoothDeltaTime() {
    return State().smoothDeltaTime;
}
float time() {
    return static_cast<float>(State().time);
}
double timeAsDouble() {
    return State().time;
}
float unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double realtimeSinceStartupAsDouble() {
    return Runtime::Current().Now(TimeBase::Real);
}
float fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void fixedDeltaTime(float seconds) {
    // A zero or negative step is ignored.
    if (seconds > 0) Runtime::Current().time().fixedDeltaTime = seconds;
}
float fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float maximumDeltaTime() {
    return State().maximumDeltaTime;
}
float timeScale() {
    return State().timeScale;
}
void timeScale(float scale) {
    Runtime::Current().time().timeScale = scale < 0 ? 0 : scale;
}
int frameCount() {
    return static_cast<int>(Runtime::Current().FrameCount());
}
long long TickCountMs() {
    return static_cast<long long>(realtimeSinceStartupAsDouble() * 1000.0);
}

} // namespace Engine::Time
