/*
 * Registers the tutorial record, names its four serialized fields and, at creation, looks up the
 * screen that holds it.
 */
#include "game/grid/CTutorial.h"

#include "engine/assets/Serialization.h"
#include "ui/GameScreen.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::RectTransform>, Engine::Ref<Engine::GameObject>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CTutorial);

namespace Quarvin::Pavrel::Components {

void CTutorial::Describe(Engine::TypeBuilder<CTutorial>& type) {
    type.Field("_mergeFinger", &CTutorial::_mergeFinger)
        .Field("_buyFinger", &CTutorial::_buyFinger)
        .Field("_fingersContainer", &CTutorial::_fingersContainer)
        .Field("_shown", &CTutorial::_shown);
}

void CTutorial::OnComponentCreation() {
    Ostrand::Gui::GameScreen* screen = GetComponentInParent<Ostrand::Gui::GameScreen>();
    // A record with no GameScreen above it gets a null parent here instead of a null dereference
    // at creation.
    parent = screen ? screen->GetComponent<Engine::RectTransform>() : nullptr;
}

} // namespace Quarvin::Pavrel::Components
