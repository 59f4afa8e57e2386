#pragma once
// Forward declarations of the input module's types.
namespace Engine {
enum class KeyCode;
enum class TouchPhase;
struct Touch;
struct InputEvent;
class InputSource;
class InputSystem;
class ScriptedInput;
class SdlInputSource;
} // namespace Engine
