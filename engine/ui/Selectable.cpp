/*
 * Tracks whether the pointer is down on or inside a control and tints its graphic to match. The
 * pointer handlers set the two flags and call ApplyState, which works out the state, remembers it
 * in _shown and applies the colour. LateUpdate compares the state with _shown to catch changes
 * that no handler reports.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

ENGINE_REGISTER(ColorBlock);

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("transition", &Selectable::_transition)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("colors", &Selectable::_colors);
}

void Selectable::interactable(bool value) {
    _interactable = value;
    ApplyState();
}

Graphic* Selectable::targetGraphic() const {
    // Without a graphic set, the one on this object is used, looked up afresh on each call.
    Graphic* set = _targetGraphic.TryGet();
    return set ? set : GetComponent<Graphic>();
}

void Selectable::targetGraphic(Graphic* graphic) {
    _targetGraphic = Ref<Graphic>(graphic);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a disabled control shows as disabled even while held, and a press
    // outranks hovering.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    // Recorded before the early returns; otherwise LateUpdate would see a difference every frame
    // when there is nothing to tint.
    _shown = currentSelectionState();
    if (_transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    switch (_shown) {
    case SelectionState::Normal:
        graphic->tint(_colors.normalColor);
        break;
    case SelectionState::Highlighted:
        graphic->tint(_colors.highlightedColor);
        break;
    case SelectionState::Pressed:
        graphic->tint(_colors.pressedColor);
        break;
    case SelectionState::Disabled:
        graphic->tint(_colors.disabledColor);
        break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyState();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // Both flags are cleared so that a press or hover cut short by disabling does not show again
    // on the next enable.
    _pointerDown = false;
    _pointerInside = false;
    if (Graphic* graphic = targetGraphic(); graphic && _transition == Transition::ColorTint)
        graphic->tint(_colors.normalColor);
}

void Selectable::LateUpdate() {
    // A canvas group can allow or forbid interaction without calling this control, so the state is
    // polled.
    if (currentSelectionState() != _shown) ApplyState();
}

} // namespace Engine
