#pragma once
// The colour a scheme gives the interface images tagged with an ID.
#include "engine/core/Math.h"
#include "engine/core/Types.h"

#include <string>

namespace Quarvin::Ostrand::Configs {

class ImageColorScheme {
    ENGINE_RECORD(ImageColorScheme)
public:
    static void Describe(Engine::TypeBuilder<ImageColorScheme>& type) {
        type.Field("_id", &ImageColorScheme::_id).Field("_color", &ImageColorScheme::_color);
    }

    const std::string& ID() const { return _id; }
    Engine::Color Color() const { return _color; }

private:
    std::string _id = "New image id";
    Engine::Color _color = Engine::Color::White();
};

} // namespace Quarvin::Ostrand::Configs
