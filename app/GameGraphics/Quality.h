#pragma once
// The four quality levels; their names are the keys of the quality configuration and the names
// of the engine's quality levels.
namespace Quarvin::GameGraphics {

enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };

} // namespace Quarvin::GameGraphics
