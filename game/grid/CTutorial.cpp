#include "game/grid/CTutorial.h"

#include "engine/assets/Serialization.h"
#include "gui/GuiController.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::RectTransform>, Engine::Ref<Engine::GameObject>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CTutorial);

namespace Quarvin::Pavrel::Components {

void CTutorial::Describe(Engine::TypeBuilder<CTutorial>& type) {
    type.Field("_mergeFinger", &CTutorial::_mergeFinger)
        .Field("_buyFinger", &CTutorial::_buyFinger)
        .Field("_fingersContainer", &CTutorial::_fingersContainer)
        .Field("_shown", &CTutorial::_shown);
}

// The record sits inside the game screen's layout: the nearest screen above it is the game screen.
void CTutorial::OnComponentCreation() {
    Quarvin::Gui::GuiController* screen = GetComponentInParent<Quarvin::Gui::GuiController>();
    parent = screen ? screen->GetComponent<Engine::RectTransform>() : nullptr;
}

} // namespace Quarvin::Pavrel::Components
