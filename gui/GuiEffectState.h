#pragma once
// What effects several owners have put on one interface graphic, kept in a component on the
// graphic's object. Each owner (any object, known by identity) has at most one effect here: its
// first, until it resets. The strongest effect is shown (Desaturate over Gray over Custom; of
// equal ones the one recorded first); when the last owner resets, the graphic gets back the
// colour and material it had when the state was initialised, and the state removes itself (at
// the end of the frame, but Destroyed is set at once so that a new effect makes a new state).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "framework/ecs/OrderedMap.h"

#include <cstdint>

namespace Quarvin::Utils::GuiEffect {

class GuiEffectState final : public Engine::Behaviour {
    ENGINE_TYPE(GuiEffectState, Engine::Behaviour)
public:
    enum class EffectType : std::int32_t { Custom = 0, Gray = 1, Desaturate = 2 };

    class MaterialSettings {
    public:
        Engine::Ref<Engine::Material> material;
        Engine::Color color;
    };
    class EffectData : public MaterialSettings {
    public:
        EffectType type = EffectType::Custom;
        Engine::Ref<Engine::Object> token;
    };

    GuiEffectState() = default;

    bool Initialized() const { return _initialized; }
    bool Destroyed() const { return _destroyed; }

    // Manages `graphic` and saves its material and colour.
    void Init(Engine::Graphic& graphic);
    void GrayEffect(Engine::Object& effectOwner, const Engine::Color& grayColor);
    // A legacy text keeps its material and, with `desaturateTextColor`, darkens to a quarter of
    // its saved red, green and blue; any other graphic takes `desaturateMaterial`.
    void Desaturate(Engine::Object& token, Engine::Material* desaturateMaterial, bool desaturateTextColor);
    void SetCustomMaterial(Engine::Object& effectOwner, Engine::Material* material);
    void Reset(Engine::Object& effectOwner);
    // The colour restored at the end (and the base of later effects) becomes `color`.
    void SetOriginalColor(const Engine::Color& color);

private:
    void Add(EffectData data);
    void Show(const MaterialSettings& settings);
    EffectData Effect(EffectType type, Engine::Object& owner) const;

    Engine::Ref<Engine::Graphic> _graphic;
    MaterialSettings _original;
    Tarnix::Utilities::OrderedMap<Engine::Ref<Engine::Object>, EffectData> _effects;
    bool _initialized = false;
    bool _destroyed = false;
};

} // namespace Quarvin::Utils::GuiEffect
