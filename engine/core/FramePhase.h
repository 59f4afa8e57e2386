#pragma once
// The phases of a frame, in the order the loop runs them, and the two time bases a wait or a
// timer counts on: game time follows the time scale (0 pauses it), real time does not.
namespace Engine {

enum class FramePhase { Input, FixedUpdate, Update, Timers, LateUpdate, EndOfFrame, Render };
constexpr int FramePhaseCount = 7;

enum class TimeBase { Game, Real };

} // namespace Engine
