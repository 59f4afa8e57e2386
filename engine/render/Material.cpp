/*
 * Copies materials and looks up their named values, with a default for names that were never set.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace Engine {

std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->Name(Name() + " (Instance)");
    // Fields are copied one by one, so a new field must be added here or copies lose it. The
    // texture itself is shared, not duplicated.
    copy->_color = _color;
    copy->_emission = _emission;
    copy->_lit = _lit;
    copy->_transparent = _transparent;
    copy->_mainTexture = _mainTexture;
    copy->_offset = _offset;
    copy->_scale = _scale;
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_keywords = _keywords;
    copy->_renderQueue = _renderQueue;
    return copy;
}

void Material::mainTexture(Texture* texture) {
    _mainTexture = Ref<Texture>(texture);
}

float Material::GetFloat(const std::string& name) const {
    // Uses find because operator[] would insert the name and make HasProperty report it.
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? Color::Clear() : it->second;
}

ENGINE_REGISTER(Material);

} // namespace Engine
