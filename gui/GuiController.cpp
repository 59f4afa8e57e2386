#include "gui/GuiController.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/MGui.h"

#include <utility>

ENGINE_REGISTER(Quarvin::Gui::GuiController);

namespace Quarvin::Gui {

namespace {
int StaticCanvasOrder() {
    const Canvases::StaticCanvas* canvas = Canvases::StaticCanvas::Instance();
    if (!canvas)
        throw Engine::MissingReferenceException(
            "A dialog is sorted above the static canvas, and there is none");
    return canvas->CanvasObject->sortingOrder();
}
} // namespace

void GuiController::Describe(Engine::TypeBuilder<GuiController>& type) {
    type.Field("_animationType", &GuiController::_animationType)
        .Field("_gentleAnimation", &GuiController::_gentleAnimation)
        .Field("_popupTweener", &GuiController::_popupTweener)
        .Field("_crossFadeSpeed", &GuiController::_crossFadeSpeed)
        .Field("_openSpeed", &GuiController::_openSpeed)
        .Field("_closeSpeed", &GuiController::_closeSpeed)
        .Field("forceNoAutoSorting", &GuiController::forceNoAutoSorting);
}

void GuiController::Setup(DisplayMode displayMode) {
    GuiControllerBase::Setup(displayMode);
    if (!_canvas) return;
    _sortingOrder = _canvas->sortingOrder();
    if (!forceNoAutoSorting) {
        _sortingOrder = MGui->GetCurrentMaxSortingOrder() + 2;
        _canvas->overrideSorting(true);
        _canvas->sortingOrder(StaticCanvasOrder() + _sortingOrder);
    }
    if (!GetComponent<Engine::GraphicRaycaster>()) gameObject().AddComponent<Engine::GraphicRaycaster>();
}

void GuiController::ResetSortingOrder() {
    if (_canvas) _canvas->sortingOrder(StaticCanvasOrder() + 2);
}

void GuiController::Dispose() {
    ClearSubscriptions();
    _isDialogOpened = false;
    _closing = false;
}

void GuiController::ClearSubscriptions() {
    _lifetimeDisposables.Clear();
    _buttonBindings.Clear();
}

bool GuiController::OnAndroidBackButton() {
    if (_displayMode == DisplayMode::Persistent || _displayMode == DisplayMode::Screen) return false;
    Close();
    return true;
}

void GuiController::Close() {
    MGui->Close(this, true);
}

void GuiController::CloseImmediate() {
    ClearSubscriptions();
    MGui->Close(this, false);
    const auto onClose = OnClose;
    onClose();
}

void GuiController::SetEnvironment(Gui::MGui* mGui) {
    MGui = mGui;
}

void GuiController::DisableAnimation() {
    _animationDisabled = true;
}

void GuiController::OnEnable() {
    if (firstEnable) {
        firstEnable = false;
        return;
    }
    Init().Forget();
}

void GuiController::Start() {
    if (_closing || _gentleAnimation) return;
    _gentleAnimation = GetComponent<Quarvin::Utils::GentleAnimation>();
    if (_gentleAnimation) return;
    for (Engine::Transform* child : transform().Children())
        if (auto* found = child->gameObject().GetComponent<Quarvin::Utils::GentleAnimation>()) {
            _gentleAnimation = found;
            return;
        }
}

void GuiController::OnDisable() {
    ClearSubscriptions();
}

Engine::Task<> GuiController::Init() {
    co_return;
}

} // namespace Quarvin::Gui
