/*
 * Keeps one record per owner and shows the strongest of them on the graphic. Each record is a
 * complete look, built from the saved original with only the effect's own part changed, so
 * switching between records needs no undoing of the previous one. Init must come before any
 * effect, since it supplies both the graphic and that original.
 */
#include "gui/GuiEffectState.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(Quarvin::Utils::GuiEffect::GuiEffectState);

namespace Quarvin::Utils::GuiEffect {

void GuiEffectState::Init(Engine::Graphic& graphic) {
    _graphic = &graphic;
    _initialized = true;
    _original = {Engine::Ref<Engine::Material>(graphic.material()), graphic.color()};
}

GuiEffectState::EffectData GuiEffectState::Effect(EffectType type, Engine::Object& owner) const {
    EffectData data;
    data.material = _original.material;
    data.color = _original.color;
    data.type = type;
    data.token = Engine::Ref<Engine::Object>(&owner);
    return data;
}

void GuiEffectState::GrayEffect(Engine::Object& effectOwner, const Engine::Color& grayColor) {
    EffectData data = Effect(EffectType::Gray, effectOwner);
    data.color = grayColor;
    Add(data);
}

void GuiEffectState::Desaturate(Engine::Object& token, Engine::Material* desaturateMaterial,
                                bool desaturateTextColor) {
    EffectData data = Effect(EffectType::Desaturate, token);
    // A text that is not to be darkened still gets a record with its original look. As a
    // Desaturate effect it outranks a Gray one and so hides the grey.
    if (!dynamic_cast<Engine::Text*>(_graphic.TryGet())) {
        data.material = Engine::Ref<Engine::Material>(desaturateMaterial);
    } else if (desaturateTextColor) {
        data.color.r *= 0.25f;
        data.color.g *= 0.25f;
        data.color.b *= 0.25f;
    }
    Add(data);
}

void GuiEffectState::SetCustomMaterial(Engine::Object& effectOwner, Engine::Material* material) {
    EffectData data = Effect(EffectType::Custom, effectOwner);
    data.material = Engine::Ref<Engine::Material>(material);
    Add(data);
}

void GuiEffectState::Add(EffectData data) {
    // A second effect from the same owner is dropped, even a stronger one; the owner has to reset
    // first.
    if (_effects.Contains(data.token)) return;
    bool strongest = true;
    for (const auto& [token, effect] : _effects)
        strongest = strongest && effect.type < data.type;
    if (strongest) Show(data);
    _effects.Add(data.token, data);
}

void GuiEffectState::Reset(Engine::Object& effectOwner) {
    // An owner without a record changes nothing here, and in particular does not make the state
    // remove itself.
    if (!_effects.Remove(Engine::Ref<Engine::Object>(&effectOwner))) return;
    const EffectData* shown = nullptr;
    for (const auto& [token, effect] : _effects)
        if (!shown || effect.type > shown->type) shown = &effect;
    if (shown) return Show(*shown);
    Show(_original);
    _destroyed = true;
    Destroy(this);
}

void GuiEffectState::SetOriginalColor(const Engine::Color& color) {
    // Neither the graphic nor the effects already recorded change now, as each record carries its
    // own copy of the colour.
    _original.color = color;
}

void GuiEffectState::Show(const MaterialSettings& settings) {
    Engine::Graphic* graphic = _graphic.TryGet();
    if (!graphic) return;
    graphic->color(settings.color);
    graphic->material(settings.material.TryGet());
}

} // namespace Quarvin::Utils::GuiEffect
