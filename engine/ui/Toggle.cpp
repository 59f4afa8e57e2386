/*
 * Keeps a checkmark graphic enabled exactly as the stored value says, through ShowCheckmark after
 * each change made here.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

ENGINE_REGISTER(Toggle);

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::_isOn).Field("graphic", &Toggle::_graphic);
}

void Toggle::isOn(bool value) {
    _isOn.Value(value);
    ShowCheckmark();
}

void Toggle::graphic(Graphic* value) {
    _graphic = Ref<Graphic>(value);
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    if (Graphic* mark = _graphic.TryGet()) mark->enabled(_isOn.Value());
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    isOn(!isOn());
}

// Described fields are bound directly to the members and bypass the setters, so the checkmark is
// matched to the value again here.
void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
}

} // namespace Engine
