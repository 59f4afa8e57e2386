#pragma once
// Forward declarations of the tween module's types.
#include <cstdint>

namespace Engine {
enum class Ease : std::uint8_t;
enum class LoopType : std::uint8_t;
enum class RotateMode : std::uint8_t;
class Tween;
class Sequence;
} // namespace Engine
