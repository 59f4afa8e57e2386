#pragma once
// Colours by name, as content lists them. A name that is not there is reported on the engine's
// error log ("No color with key: " and the name) and answered with the default given, else white.
#include "gui/ColorData.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarvin::UI {

class ColorsMap {
    ENGINE_RECORD(ColorsMap)
public:
    static void Describe(Engine::TypeBuilder<ColorsMap>& type);

    // The colour of the first entry with that exact name.
    Engine::Color GetColor(const std::string& id,
                           std::optional<Engine::Color> defaultColor = std::nullopt) const;
    Engine::Color operator[](const std::string& key) const { return GetColor(key); }

private:
    std::vector<ColorData> _colorsMap;
    bool _foldout = false; // how the editor shows the list
};

} // namespace Quarvin::UI
