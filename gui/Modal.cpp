/*
 * Turns a tap on the backdrop into a close of the dialog that MGui last named through Init, which
 * may be called again whenever the topmost dialog changes.
 */
#include "gui/Modal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "gui/GuiController.h"
#include "gui/MGui.h"

ENGINE_REGISTER(Quarvin::Gui::Modal);

namespace Quarvin::Gui {

void Modal::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        _click = button->onClick.Subscribe([this] { OnClicked(); });
}

void Modal::OnDestroy() {
    _click.Dispose();
}

void Modal::Init(Gui::MGui* mGui, GuiControllerBase* dialogController) {
    _mGui = mGui;
    _dialogController = dialogController;
}

void Modal::OnClicked() {
    if (!_dialogController) return;
    auto* dialog = dynamic_cast<GuiController*>(_dialogController.Get());
    // IsModal is asked of a GuiController only; other controllers close through the stack
    // directly.
    if (!dialog) return _mGui->Close(_dialogController.Get(), true);
    if (!dialog->IsModal()) dialog->Close();
}

} // namespace Quarvin::Gui
