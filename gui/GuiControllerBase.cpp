/*
 * Gives every screen and dialog its default behaviour: opening and closing finish at once, and
 * hiding works with or without a canvas. Setup has to come before Hide for a dialog, because it
 * fills the canvas reference by which Hide chooses between switching the canvas and moving the
 * rectangle. Derived controllers replace the animations and react to hiding through OnHide.
 */
#include "gui/GuiControllerBase.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER(Quarvin::Gui::GuiControllerBase);

namespace Quarvin::Gui {

namespace {
// The first three extra texture-coordinate channels, which the interface's shaders read.
constexpr int DialogShaderChannels = static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord1) |
                                     static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord2) |
                                     static_cast<int>(Engine::AdditionalCanvasShaderChannels::TexCoord3);
const Engine::Vector2 HiddenPosition{5000, 0};
} // namespace

void GuiControllerBase::Describe(Engine::TypeBuilder<GuiControllerBase>& type) {
    type.Field("_dontDestroyWhenClose", &GuiControllerBase::_dontDestroyWhenClose);
}

void GuiControllerBase::Setup(DisplayMode displayMode) {
    _displayMode = displayMode;
    if (!InOwnCanvas()) return;
    _canvas = GetComponent<Engine::Canvas>();
    if (_canvas) return;
    _canvas = gameObject().AddComponent<Engine::Canvas>();
    // Only a canvas created here gets the channels; one already on the object keeps its own
    // settings.
    _canvas->additionalShaderChannels(DialogShaderChannels);
}

void GuiControllerBase::Dispose() {}

void GuiControllerBase::AnimateOpen() {
    OnOpen();
}

void GuiControllerBase::AnimateClose() {
    OnClose();
}

void GuiControllerBase::Hide(bool hidden) {
    // The flag is recorded even when the object is already destroyed; in that case neither OnHide
    // nor the event follows.
    IsHidden(hidden);
    if (IsDestroyed() || gameObject().IsDestroyed()) return;
    if (_canvas)
        _canvas->enabled(!hidden);
    else if (Engine::RectTransform* rect = ThisRectTransform())
        rect->anchoredPosition(hidden ? HiddenPosition : Engine::Vector2(0));
    // The controller's own hook runs before the subscribers, so they are told once it has adapted
    // to the new state.
    OnHide(hidden);
    _hiddenStateChanged.Raise(hidden);
}

void GuiControllerBase::OnHide(bool) {}

bool GuiControllerBase::OnAndroidBackButton() {
    return true;
}

bool GuiControllerBase::InOwnCanvas() {
    return _displayMode != DisplayMode::Persistent && _displayMode != DisplayMode::Screen;
}

} // namespace Quarvin::Gui
