#pragma once
// Frame time of the running engine. Game time is scaled by the time scale (0 pauses it); real
// time is not. All values are those of the current frame.
namespace Engine {

namespace Time {
float deltaTime();         // scaled, clamped to maximumDeltaTime
float unscaledDeltaTime(); // real seconds since the previous frame
float smoothDeltaTime();   // scaled, smoothed over recent frames
float time();              // scaled seconds since start
double timeAsDouble();
float unscaledTime();         // real seconds since start, at the start of this frame
float realtimeSinceStartup(); // real seconds since start, now
double realtimeSinceStartupAsDouble();
float fixedDeltaTime();
void fixedDeltaTime(float seconds);
float fixedTime();
float maximumDeltaTime();
float timeScale();
void timeScale(float scale); // negative values are refused (kept at 0)
int frameCount();
// Milliseconds since start on the real clock.
long long TickCountMs();
} // namespace Time

} // namespace Engine
