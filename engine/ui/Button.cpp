/*
 * Turns left clicks and direct Press calls into onClick, provided the button is active and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

ENGINE_REGISTER(Button);

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Execute();
}

} // namespace Engine
