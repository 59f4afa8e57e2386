#pragma once
// Grows a list of elements into place one after another: each active element starts at
// `startScale` and tweens to scale 1 over `animationTime` seconds with `animationCurve` as its
// ease, the next one starting `delayBetweenElements` seconds of game time later. Inactive
// elements keep their scale and cost no wait. A new run first completes the tweens of an earlier
// one (its elements snap to scale 1); two runs at once drive the same elements side by side.
#include "engine/anim/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Quarvin::Gui {

class GuiPopupTweener final : public Engine::Behaviour {
    ENGINE_TYPE(GuiPopupTweener, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<GuiPopupTweener>& type);

    GuiPopupTweener() = default;

    float animationTime = 0.6f;
    float delayBetweenElements = 0.3f;
    float startScale = 0.3f;
    std::vector<Engine::Ref<Engine::Transform>> elements;
    Engine::AnimationCurve animationCurve;

    // Starts a run, owned by this behaviour (it stops if the tweener is destroyed); it ends after
    // the wait that follows the last element.
    Engine::Task<> StartOpenTween();
    // Completes every element's tweens (they snap to scale 1).
    void CancelTween();

private:
    Engine::Task<> Run();
};

} // namespace Quarvin::Gui
