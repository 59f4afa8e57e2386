#pragma once
// How much smaller than the screen the scene is drawn before it is stretched over it.
namespace Quarvin::GameGraphics {

enum class GeneralDownsample { Native = 0, Downsample2x2 = 1, Downsample4x4 = 2 };

} // namespace Quarvin::GameGraphics
