#pragma once
// The shared backdrop under the topmost dialog: a tap on it closes that dialog with its close
// animation, unless the dialog IsModal. Its object carries the Button whose click it binds when
// it awakes (the template's "Modal" root), and ends the binding when it is destroyed. A tap while
// no dialog was recorded for it does nothing.
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "gui/GuiControllerBase.h"

namespace Quarvin::Gui {

class MGui;

class Modal final : public Engine::Behaviour {
    ENGINE_TYPE(Modal, Engine::Behaviour)
public:
    Modal() = default;

    void Init(Gui::MGui* mGui, GuiControllerBase* dialogController);
    void OnClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Gui::MGui> _mGui;
    Engine::Ref<GuiControllerBase> _dialogController;
    Engine::Disposable _click;
};

} // namespace Quarvin::Gui
