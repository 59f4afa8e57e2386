/*
 * Registers the named colours with the engine's type system and finds one by scanning the list in
 * order, so a later entry with a duplicate id is never returned.
 */
#include "gui/ColorsMap.h"

#include "engine/core/Log.h"

ENGINE_REGISTER(Quarvin::UI::ColorData);
ENGINE_REGISTER(Quarvin::UI::ColorsMap);

namespace Quarvin::UI {

void ColorData::Describe(Engine::TypeBuilder<ColorData>& type) {
    type.Field("Id", &ColorData::Id).Field("Color", &ColorData::Color);
}

void ColorsMap::Describe(Engine::TypeBuilder<ColorsMap>& type) {
    type.Field("_colorsMap", &ColorsMap::_colorsMap).Field("_foldout", &ColorsMap::_foldout);
}

Engine::Color ColorsMap::GetColor(const std::string& id, std::optional<Engine::Color> defaultColor) const {
    for (const ColorData& entry : _colorsMap)
        if (entry.Id == id) return entry.Color;
    // Logged even when the caller supplies a default.
    Engine::Debug::LogError("No color with key: " + id);
    return defaultColor.value_or(Engine::Color::White());
}

} // namespace Quarvin::UI
