#pragma once
// How a surface looks: a base colour, an emission colour, an optional texture with offset and
// scale, lit by the scene's light or not, opaque or blended, plus named float and colour values
// for effects that need their own. Renderers share materials unless they ask for their own copy.
// A material file is a config asset: {"class": "Engine.Material", "color": [1, 0, 0], "lit": true}.
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Math.h"
#include "engine/render/Fwd.h"
#include "engine/render/Shader.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Engine {

class Material final : public ScriptableObject {
    ENGINE_TYPE(Material, ScriptableObject)
public:
    Material() = default;
    // A copy with the same values, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

    Color color() const { return _color; }
    void color(const Color& value) { _color = value; }
    Color emissionColor() const { return _emission; }
    void emissionColor(const Color& value) { _emission = value; }
    bool lit() const { return _lit; }
    void lit(bool value) { _lit = value; }
    bool transparent() const { return _transparent; }
    void transparent(bool value) { _transparent = value; }

    Texture* mainTexture() const { return _mainTexture.TryGet(); }
    void mainTexture(Texture* texture);
    Vector2 mainTextureOffset() const { return _offset; }
    void mainTextureOffset(const Vector2& value) { _offset = value; }
    Vector2 mainTextureScale() const { return _scale; }
    void mainTextureScale(const Vector2& value) { _scale = value; }

    // Named values; reading a name never set gives 0 or clear black.
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value) { _colors[name] = value; }
    Color GetColor(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return _floats.count(name) || _colors.count(name); }
    // Whole-number values live with the floats, as shaders read them.
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    // The same values by shader-property id (Shader::PropertyToID).
    void SetColor(int id, const Color& value) { SetColor(Shader::PropertyName(id), value); }
    Color GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }

    // Shader variants switched on by name.
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) > 0; }
    // Draw-order bucket; -1 leaves it to the shader.
    int renderQueue() const { return _renderQueue; }
    void renderQueue(int queue) { _renderQueue = queue; }

    static void Describe(TypeBuilder<Material>& type) {
        type.Field("color", &Material::_color)
            .Field("emission", &Material::_emission)
            .Field("lit", &Material::_lit)
            .Field("transparent", &Material::_transparent)
            .Field("mainTextureOffset", &Material::_offset)
            .Field("mainTextureScale", &Material::_scale)
            .Field("floats", &Material::_floats)
            .Field("colors", &Material::_colors);
    }

private:
    Color _color = Color::White();
    Color _emission = Color::Black();
    bool _lit = true;
    bool _transparent = false;
    Ref<Texture> _mainTexture;
    Vector2 _offset{0};
    Vector2 _scale{1};
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::set<std::string> _keywords;
    int _renderQueue = -1;
};

} // namespace Engine
