#pragma once
// A named colour of a ColorsMap.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

#include <string>

namespace Quarvin::UI {

class ColorData {
    ENGINE_RECORD(ColorData)
public:
    static void Describe(Engine::TypeBuilder<ColorData>& type);

    std::string Id;
    Engine::Color Color;
};

} // namespace Quarvin::UI
