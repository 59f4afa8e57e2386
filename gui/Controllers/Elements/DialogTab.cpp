/*
 * Switches a tab between two view objects and locks it by greying the deselected one. Disabling
 * goes through Selected(false), so the greyed view is the one left active; enabling restores the
 * look and the button but does not select the tab again.
 */
#include "gui/Controllers/Elements/DialogTab.h"

#include "gui/GuiEffect.h"

ENGINE_REGISTER(Quarvin::Gui::Controllers::Elements::DialogTab);

namespace Quarvin::Gui::Controllers::Elements {

using Quarvin::Utils::GuiEffect::GuiEffect;

void DialogTab::Describe(Engine::TypeBuilder<DialogTab>& type) {
    type.Field("_id", &DialogTab::_id)
        .Field("_button", &DialogTab::_button)
        .Field("_selectedView", &DialogTab::_selectedView)
        .Field("_deselectedView", &DialogTab::_deselectedView)
        .Field("_selected", &DialogTab::_selected)
        .Field("_enabled", &DialogTab::_enabled);
}

void DialogTab::Selected(bool value) {
    _selected = value;
    if (Engine::GameObject* view = _selectedView.TryGet()) view->SetActive(value);
    if (Engine::GameObject* view = _deselectedView.TryGet()) view->SetActive(!value);
}

void DialogTab::Enabled(bool value) {
    _enabled = value;
    // Selected is virtual, so a subclass's override also runs when the tab is disabled.
    if (!value) Selected(false);
    if (Engine::GameObject* view = _deselectedView.TryGet()) {
        if (value)
            GuiEffect::Reset(*view, *this);
        else
            GuiEffect::Desaturate(*view, *this, true, nullptr);
    }
    if (Engine::Button* button = _button.TryGet()) button->interactable(_enabled);
}

} // namespace Quarvin::Gui::Controllers::Elements
