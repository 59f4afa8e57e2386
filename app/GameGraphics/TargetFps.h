#pragma once
// The frame rate a quality entry aims for; the value is the rate.
namespace Quarvin::GameGraphics {

enum class TargetFps { Fps30 = 30, Fps60 = 60 };

} // namespace Quarvin::GameGraphics
