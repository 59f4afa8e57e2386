/*
 * Passes one visible state to the icon and to its own object, refreshing the label even when that
 * state is unchanged.
 */
#include "gui/Controllers/Elements/ConnectionElement.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Quarvin::Gui::Controllers::Elements::ConnectionElement);

namespace Quarvin::Gui::Controllers::Elements {

void ConnectionElement::Describe(Engine::TypeBuilder<ConnectionElement>& type) {
    type.Field("_label", &ConnectionElement::_label)
        .Field("_connectingIcon", &ConnectionElement::_connectingIcon);
}

void ConnectionElement::Show(bool show, const std::string& text) {
    if (Engine::Text* label = _label.TryGet()) label->text(text);
    if (show == gameObject().activeInHierarchy()) return;
    // Goes before SetActive: an icon under this object must still count as active when hidden, or
    // it would keep its start time.
    if (ConnectingIcon* icon = _connectingIcon.TryGet()) icon->Show(show);
    gameObject().SetActive(show);
}

} // namespace Quarvin::Gui::Controllers::Elements
