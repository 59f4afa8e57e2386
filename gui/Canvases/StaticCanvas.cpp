/*
 * Keeps a single static canvas and decides in Update whether its canvas group takes input. An
 * Update that finds a new number of direct children only gathers the animators again; any other
 * applies the result of Blocked, which joins the manual flag, the child controllers and the
 * gathered animators.
 */
#include "gui/Canvases/StaticCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gui/GuiController.h"

#include <algorithm>
#include <limits>

ENGINE_REGISTER(Quarvin::Gui::Canvases::StaticCanvas);

namespace Quarvin::Gui::Canvases {

namespace {
// The smallest positive float: 1 - Margin rounds to exactly 1, so the test on normalizedTime is in
// effect 0 < t < 1.
constexpr float Margin = std::numeric_limits<float>::denorm_min();
} // namespace

void StaticCanvas::Describe(Engine::TypeBuilder<StaticCanvas>& type) {
    type.Field("fadeCanvasGroup", &StaticCanvas::fadeCanvasGroup);
}

StaticCanvas::StaticCanvas()
    : trackedStates{Engine::Animator::StringToHash("Open"), Engine::Animator::StringToHash("Close")} {}

void StaticCanvas::Awake() {
    // A duplicate leaves before the base Awake, so it neither replaces the instance nor asks to be
    // kept across scene loads.
    if (_instance && _instance.Get() != this) return Engine::Object::Destroy(&gameObject());
    _instance = this;
    CanvasBase::Awake();
}

Engine::Vector2 StaticCanvas::ReferenceResolution() {
    // Fetched here as well, so that a call made before Awake still finds the scaler.
    if (!_canvasScaler) _canvasScaler = GetComponent<Engine::CanvasScaler>();
    return _canvasScaler->referenceResolution();
}

void StaticCanvas::Update() {
    if (transform().childCount() != childCount) {
        childCount = transform().childCount();
        GatherAnimators();
        return;
    }
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (canvasGroup) canvasGroup->interactable(!Blocked());
}

void StaticCanvas::GatherAnimators() {
    currentAnimators.clear();
    for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>())
        currentAnimators.emplace_back(animator);
}

bool StaticCanvas::Blocked() const {
    if (_inputBlocked || ControllerAnimates()) return true;
    return std::any_of(currentAnimators.begin(), currentAnimators.end(),
                       [this](const auto& animator) { return animator && AnimatorBlocks(*animator); });
}

bool StaticCanvas::AnimatorBlocks(const Engine::Animator& animator) const {
    // The states are checked at each read: an animator that lost one of them is no longer watched.
    if (!animator.HasState(0, trackedStates[0]) || !animator.HasState(0, trackedStates[1])) return false;
    const Engine::AnimatorStateInfo state = animator.GetCurrentAnimatorStateInfo(0);
    // A looping state has no end and a stopped one may never reach it, so either could keep input
    // blocked for good.
    if (state.loop || state.speed <= 0) return false;
    if (state.shortNameHash != trackedStates[0] && state.shortNameHash != trackedStates[1]) return false;
    return state.normalizedTime > Margin && state.normalizedTime < 1 - Margin;
}

bool StaticCanvas::ControllerAnimates() const {
    // Looks at direct children only, whereas the animators are gathered at any depth.
    for (const Engine::Transform* child : transform().Children())
        if (const auto* controller = child->gameObject().GetComponent<GuiController>();
            controller && controller->IsAnimating())
            return true;
    return false;
}

} // namespace Quarvin::Gui::Canvases
