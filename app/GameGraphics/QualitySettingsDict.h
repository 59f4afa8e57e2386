#pragma once
// The quality entries by level name ("Low", "Medium", "High", "Ultra").
#include "app/GameGraphics/QualityData.h"

#include <map>
#include <string>

namespace Quarvin::GameGraphics {

using QualitySettingsDict = std::map<std::string, QualityData>;

} // namespace Quarvin::GameGraphics
