/*
 * Polls Escape every frame and raises one event per press, however long it is held.
 */
#include "gui/BackButtonListener.h"

#include "engine/input/Input.h"

ENGINE_REGISTER(Quarvin::Gui::BackButtonListener);

namespace Quarvin::Gui {

void BackButtonListener::Update() {
    if (!DisableProcessing && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) _onBackButton.Raise();
}

} // namespace Quarvin::Gui
