#pragma once
// The connection indicator: a label and the animated icon, shown and hidden together.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "gui/Controllers/Elements/ConnectingIcon.h"

#include <string>

namespace Quarvin::Gui::Controllers::Elements {

class ConnectionElement : public Engine::Behaviour {
    ENGINE_TYPE(ConnectionElement, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<ConnectionElement>& type);

    ConnectionElement() = default;

    // Labels the indicator with `text` in any case; shows or hides it when that changes.
    void Show(bool show, const std::string& text);

private:
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<ConnectingIcon> _connectingIcon;
};

} // namespace Quarvin::Gui::Controllers::Elements
