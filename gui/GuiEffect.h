#pragma once
// Greys out, desaturates or re-materials a whole piece of interface at once, and puts it back.
// Each walk visits the object and its children in child order, inactive ones included, and
// changes the UI graphics it meets through their GuiEffectState (created when needed), for an
// owner given as any object (its token); several owners' effects on one graphic stack as
// GuiEffectState says.
// - Desaturate leaves alone a subtree whose root carries SkipDesaturate; GrayEffect does not.
// - SetCustomMaterial passes over legacy texts (their children are still visited).
// - Reset takes the owner's effect off every graphic below.
// The walks read grayColor and desaturateMaterial from the scene's GuiEffect; without one they
// log an error and use the defaults (mid grey, no material).
// One GuiEffect per scene: a second one destroys its whole object when it is created.
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Quarvin::Utils::GuiEffect {

class GuiEffect final : public Engine::Behaviour {
    ENGINE_TYPE(GuiEffect, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<GuiEffect>& type);

    GuiEffect() = default;

    Engine::Ref<Engine::Material> desaturateMaterial;
    Engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};

    // The scene's GuiEffect, or null.
    static GuiEffect* Instance() { return _instance.TryGet(); }

    static void GrayEffect(Engine::GameObject& go, Engine::Object& effectOwner);
    // Without `customMaterial` the graphics take the scene's desaturateMaterial.
    static void Desaturate(Engine::GameObject& go, Engine::Object& effectOwner, bool desaturateTextColor,
                           Engine::Material* customMaterial);
    static void SetCustomMaterial(Engine::GameObject& go, Engine::Object& effectOwner,
                                  Engine::Material* material, bool recursive);
    static void Reset(Engine::GameObject& go, Engine::Object& effectOwner);
    static void DesaturateEnable(bool enable, Engine::GameObject& go, Engine::Object& effectOwner,
                                 bool desaturateTextColor, Engine::Material* customMaterial);
    // A routine for the caller to run: each frame, until `animationTime` seconds of game time have
    // passed, the panel moves the share elapsed / animationTime of the way left to the target; then
    // it stands on the target and `onFinish` runs. A panel destroyed on the way ends it quietly.
    static Engine::Routine AnimateSlide(Engine::RectTransform& panel, Engine::Vector2 targetPosition,
                                        float animationTime, std::function<void()> onFinish);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    inline static Engine::Ref<GuiEffect> _instance;
};

} // namespace Quarvin::Utils::GuiEffect
