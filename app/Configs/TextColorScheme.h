#pragma once
// The colour a scheme gives the interface text labels tagged with an ID.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

#include <string>

namespace Quarvin::Ostrand::Configs {

class TextColorScheme {
    ENGINE_RECORD(TextColorScheme)
public:
    static void Describe(Engine::TypeBuilder<TextColorScheme>& type) {
        type.Field("_id", &TextColorScheme::_id).Field("_color", &TextColorScheme::_color);
    }

    const std::string& ID() const { return _id; }
    Engine::Color Color() const { return _color; }

private:
    std::string _id = "New text id";
    Engine::Color _color = Engine::Color::White();
};

} // namespace Quarvin::Ostrand::Configs
