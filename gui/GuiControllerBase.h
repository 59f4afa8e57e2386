#pragma once
// The base of everything the screen stack shows: the mode it was set up in, its own canvas when it
// is a dialog, hiding, the back key, and the callbacks its open and close animations end with.
// The stack (MGui) calls Setup, AnimateOpen, AnimateClose (after setting OnClose), Hide, Dispose
// and reads IsHidden, DontDestroyWhenClose and InOwnCanvas.
#include "engine/ui/Canvas.h"
#include "gui/DisplayMode.h"
#include "gui/EventSource.h"
#include "gui/UICanvasGroupBase.h"

#include <functional>

namespace Quarvin::Gui {

class GuiControllerBase : public Quarvin::UI::UICanvasGroupBase {
    ENGINE_TYPE(GuiControllerBase, Quarvin::UI::UICanvasGroupBase)
public:
    static void Describe(Engine::TypeBuilder<GuiControllerBase>& type);

    // The mode, and for a dialog its canvas: the object's own, or a new one (with the first three
    // extra texture-coordinate channels) when it has none. The canvas is kept for good.
    virtual void Setup(DisplayMode displayMode);
    // Called by the stack when it despawns a closed controller; nothing here.
    virtual void Dispose();
    // Nothing to animate here: they run OnOpen and OnClose at once.
    virtual void AnimateOpen();
    virtual void AnimateClose();
    // Hides or shows again: a controller without its own canvas moves its rectangle to (5000, 0)
    // and back to (0, 0); one with a canvas switches the canvas. Then OnHide and HiddenStateChanged.
    virtual void Hide(bool hidden);
    // Takes the back key; here it does nothing else.
    virtual bool OnAndroidBackButton();
    // True for the dialog modes.
    virtual bool InOwnCanvas();
    // Asks the stack to close this controller with its animation.
    virtual void Close() = 0;

    bool IsHidden() const { return _isHidden; }
    bool DontDestroyWhenClose() const { return _dontDestroyWhenClose; }
    Event<bool>& HiddenStateChanged() { return _hiddenStateChanged; }

    // Run when the open animation has finished, and when the close animation has (the stack puts
    // its despawn step here before each animated close). Never empty.
    std::function<void()> OnOpen = [] {};
    std::function<void()> OnClose = [] {};

protected:
    GuiControllerBase() = default;

    virtual void OnHide(bool hidden);
    void IsHidden(bool value) { _isHidden = value; }
    void DontDestroyWhenClose(bool value) { _dontDestroyWhenClose = value; }

    bool _dontDestroyWhenClose = false;
    DisplayMode _displayMode = DisplayMode::Persistent;
    Engine::Ref<Engine::Canvas> _canvas;

private:
    bool _isHidden = false;
    EventSource<bool> _hiddenStateChanged;
};

} // namespace Quarvin::Gui
