/*
 * Applies an effect to a tree of interface objects by recursive walks that hand each graphic to
 * its GuiEffectState, which decides what is shown. The public calls resolve the scene's settings
 * once and pass them down the walk, so every graphic in one call gets the same values. Undoing is
 * a separate walk with the same owner; it needs no record of which graphics were touched.
 * AnimateSlide stands apart: it moves one panel over several frames and uses no effect state.
 */
#include "gui/GuiEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "gui/GuiEffectState.h"
#include "gui/SkipDesaturate.h"

#include <algorithm>
#include <utility>

ENGINE_REGISTER(Quarvin::Utils::GuiEffect::GuiEffect);
ENGINE_REGISTER(Quarvin::Utils::Desaturate::SkipDesaturate);

namespace Quarvin::Utils::GuiEffect {

namespace {

// The scene's settings, or the defaults with an error when the scene has no GuiEffect.
struct Settings {
    Engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Material* desaturateMaterial = nullptr;
};
Settings SceneSettings() {
    if (const GuiEffect* effect = GuiEffect::Instance())
        return {effect->grayColor, effect->desaturateMaterial.TryGet()};
    Engine::Debug::LogError(
        "GuiEffect: the scene has no GuiEffect; its default grey is used and no material");
    return {};
}

// The graphic's live state; a new one when asked and there is none.
GuiEffectState* GetEffectState(Engine::GameObject& go, Engine::Graphic& graphic, bool createIfNotExists) {
    for (GuiEffectState* state : go.GetComponents<GuiEffectState>()) {
        // A state whose last owner has reset stays on the object until the end of the frame. It is
        // passed over because an effect added to it would vanish with it.
        if (state->Destroyed()) continue;
        // A state that was on the object without having been initialised is bound here, at its
        // first use, and takes the graphic's present look as the original.
        if (!state->Initialized()) state->Init(graphic);
        return state;
    }
    if (!createIfNotExists) return nullptr;
    GuiEffectState* state = go.AddComponent<GuiEffectState>();
    state->Init(graphic);
    return state;
}

template <class Visit> void ForEachChild(Engine::GameObject& go, Visit visit) {
    const std::vector<Engine::Transform*> children = go.transform().Children(); // a visit may add some
    for (Engine::Transform* child : children)
        visit(child->gameObject());
}

void Gray(Engine::GameObject& go, Engine::Object& owner, const Settings& settings) {
    if (auto* graphic = go.GetComponent<Engine::Graphic>())
        GetEffectState(go, *graphic, true)->GrayEffect(owner, settings.grayColor);
    ForEachChild(go, [&](Engine::GameObject& child) { Gray(child, owner, settings); });
}

void Desaturated(Engine::GameObject& go, Engine::Object& owner, bool desaturateTextColor,
                 Engine::Material* material) {
    // The test comes before both the graphic and the children, so one marker shields the whole
    // subtree, its root included.
    if (go.GetComponent<Desaturate::SkipDesaturate>()) return;
    if (auto* graphic = go.GetComponent<Engine::Graphic>())
        GetEffectState(go, *graphic, true)->Desaturate(owner, material, desaturateTextColor);
    ForEachChild(
        go, [&](Engine::GameObject& child) { Desaturated(child, owner, desaturateTextColor, material); });
}

} // namespace

void GuiEffect::Describe(Engine::TypeBuilder<GuiEffect>& type) {
    type.Field("desaturateMaterial", &GuiEffect::desaturateMaterial)
        .Field("grayColor", &GuiEffect::grayColor);
}

void GuiEffect::Awake() {
    // The first instance stays registered and a later one removes itself. Its own OnDestroy then
    // finds another instance registered and leaves the reference alone.
    if (_instance && _instance.TryGet() != this) return Destroy(&gameObject());
    _instance = this;
}

void GuiEffect::OnDestroy() {
    if (_instance.TryGet() == this) _instance = nullptr;
}

void GuiEffect::GrayEffect(Engine::GameObject& go, Engine::Object& effectOwner) {
    Gray(go, effectOwner, SceneSettings());
}

void GuiEffect::Desaturate(Engine::GameObject& go, Engine::Object& effectOwner, bool desaturateTextColor,
                           Engine::Material* customMaterial) {
    // With a custom material the scene is not consulted, so no error is logged when it has no
    // GuiEffect.
    Engine::Material* material = customMaterial ? customMaterial : SceneSettings().desaturateMaterial;
    Desaturated(go, effectOwner, desaturateTextColor, material);
}

void GuiEffect::SetCustomMaterial(Engine::GameObject& go, Engine::Object& effectOwner,
                                  Engine::Material* material, bool recursive) {
    auto* graphic = go.GetComponent<Engine::Graphic>();
    if (graphic && !go.GetComponent<Engine::Text>())
        GetEffectState(go, *graphic, true)->SetCustomMaterial(effectOwner, material);
    if (!recursive) return;
    ForEachChild(go,
                 [&](Engine::GameObject& child) { SetCustomMaterial(child, effectOwner, material, true); });
}

// SkipDesaturate is not checked here, because GrayEffect and SetCustomMaterial also reach into
// such subtrees and their effects have to come off too.
void GuiEffect::Reset(Engine::GameObject& go, Engine::Object& effectOwner) {
    // A graphic without a state may still have children with effects (a legacy text that
    // SetCustomMaterial passed over, a graphic added later): the walk goes on below it.
    if (auto* graphic = go.GetComponent<Engine::Graphic>())
        if (GuiEffectState* state = GetEffectState(go, *graphic, false)) state->Reset(effectOwner);
    ForEachChild(go, [&](Engine::GameObject& child) { Reset(child, effectOwner); });
}

void GuiEffect::DesaturateEnable(bool enable, Engine::GameObject& go, Engine::Object& effectOwner,
                                 bool desaturateTextColor, Engine::Material* customMaterial) {
    if (enable) return Desaturate(go, effectOwner, desaturateTextColor, customMaterial);
    Reset(go, effectOwner);
}

// Since the share is taken of the way that is left, the panel runs ahead of a linear slide. From 0
// to 100 in 1 second with frames of 0.25 it stands at 25, 62.5, 90.625 and 100. At exactly 1
// second the loop condition still holds, so one more frame passes before onFinish runs.
Engine::Routine GuiEffect::AnimateSlide(Engine::RectTransform& panel, Engine::Vector2 targetPosition,
                                        float animationTime, std::function<void()> onFinish) {
    const Engine::Ref<Engine::RectTransform> target(&panel);
    float elapsed = 0;
    while (elapsed <= animationTime) {
        elapsed += Engine::Time::deltaTime();
        // A slide of no time goes the whole way at once, also while the game is paused (when
        // no time passes and 0 / 0 would stop it half way for good).
        if (animationTime <= 0) break;
        // Checked after each resume, because the panel may have been destroyed while the routine
        // was suspended.
        if (!target) co_return;
        // The position is read anew each frame, so a move made by other code in between becomes
        // the new starting point.
        const Engine::Vector2 at = target->anchoredPosition();
        target->anchoredPosition(at +
                                 (targetPosition - at) * std::clamp(elapsed / animationTime, 0.0f, 1.0f));
        co_yield nullptr;
    }
    if (!target) co_return;
    // Sets the exact target, which also serves the slide of no time that left the loop without
    // moving.
    target->anchoredPosition(targetPosition);
    if (onFinish) onFinish();
}

} // namespace Quarvin::Utils::GuiEffect
