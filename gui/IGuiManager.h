#pragma once
// How the rest of the game reaches the screen stack (MGui publishes itself as one). Controllers
// are shown by class: the stack spawns the template of the class's short name from the pool
// "GuiPool". The class templates below forward to the members taking the class's registry entry;
// a class of the interface (T in GetAll, the class of TryGet) matches controllers that are of it,
// derive from it or implement it. Pointers handed out are valid for the call; a destroyed
// controller counts as none. Lookups see only controllers on the stack: a closing one has left it.
#include "engine/core/Types.h"
#include "gui/DisplayMode.h"
#include "gui/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarvin::Gui {

class GuiControllerBase;

class IGuiManager {
public:
    using Classes = std::vector<const Engine::TypeInfo*>;
    using ControllerCallback = std::function<void(GuiControllerBase*)>;

    virtual ~IGuiManager() = default;

    // ---- Events: raised inside the show or close that causes them, with the stack already changed.
    // The back key, from the stack's key listener.
    virtual Event<>& OnBackButton() = 0;
    // The new top (none when the stack is empty).
    virtual Event<GuiControllerBase*>& TopChanged() = 0;
    // A controller entered (true) or left (false) the stack.
    virtual Event<GuiControllerBase*, bool>& OnGuiStackChanged() = 0;

    // ---- The back key
    // Offers the key to the stacked controllers from the top down, until one takes it.
    virtual void OnAndroidBackButtonPressed() = 0;
    // Switches the key off or on when `priority` is at least the highest given so far (which it
    // then becomes); a lower priority is ignored.
    virtual void DisableBackButtonProcessing(bool value, int priority) = 0;
    // Switches the key off or on whatever the priorities.
    virtual void DisableBackButtonProcessing(bool disable) = 0;

    // ---- What was shown: short class names of the generic shows, newest first, at most 10.
    virtual std::string LastOpenedGui() const = 0;                 // "" when nothing was shown
    virtual const std::vector<std::string>* OpenedGui() const = 0; // null before the first show

    // ---- Lookups, from the bottom of the stack
    virtual std::vector<GuiControllerBase*> GetAll(const Engine::TypeInfo& type) const = 0;
    virtual GuiControllerBase* TryGet(const Engine::TypeInfo& typeToGet) const = 0;
    // Hands the first T to the callback: now, or (waiting) on the first frame one is on the stack.
    virtual void TryGet(const Engine::TypeInfo& type, ControllerCallback callback,
                        bool waitForController) = 0;
    // The first T, or a new one shown in `mode` (`initMethod` runs only for a new one).
    virtual GuiControllerBase* TryGetOrCreate(const Engine::TypeInfo& type, DisplayMode mode,
                                              ControllerCallback initMethod) = 0;

    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (GuiControllerBase* controller : GetAll(T::StaticType()))
            out.push_back(dynamic_cast<T*>(controller));
        return out;
    }
    template <class T> T* TryGet() const { return dynamic_cast<T*>(TryGet(T::StaticType())); }
    template <class T> void TryGet(std::function<void(T*)> callback, bool waitForController) {
        TryGet(T::StaticType(), Typed(std::move(callback)), waitForController);
    }
    template <class T> T* TryGetOrCreate(DisplayMode mode = DisplayMode::DialogAddFront) {
        return TryGetOrCreate<T>(mode, nullptr);
    }
    template <class T> T* TryGetOrCreate(DisplayMode mode, std::function<void(T*)> initMethod) {
        return dynamic_cast<T*>(TryGetOrCreate(T::StaticType(), mode, Typed(std::move(initMethod))));
    }

    // ---- Showing
    // The core show only: no log line, no rotation reset, no OpenedGui entry, no OnGuiStackChanged.
    // Null, with the stack unchanged, when the pool has no usable template of that class.
    virtual GuiControllerBase* Show(const Engine::TypeInfo& guiType,
                                    DisplayMode mode = DisplayMode::DialogAddFront) = 0;
    // The generic show: the core show, then `initMethod`, OpenedGui and OnGuiStackChanged.
    virtual GuiControllerBase* ShowGeneric(const Engine::TypeInfo& guiType, DisplayMode mode,
                                           ControllerCallback initMethod) = 0;
    template <class T> T* Show(DisplayMode mode = DisplayMode::DialogAddFront) {
        return Show<T>(mode, nullptr);
    }
    template <class T> T* Show(DisplayMode mode, std::function<void(T*)> initMethod) {
        return static_cast<T*>(ShowGeneric(T::StaticType(), mode, Typed(std::move(initMethod))));
    }

    // ---- The stack
    virtual GuiControllerBase* GetStackLast() const = 0;                 // the top, or none
    virtual GuiControllerBase* GetStackLast(DisplayMode mode) const = 0; // the topmost in that mode
    virtual std::vector<GuiControllerBase*> GetStack(DisplayMode mode) const = 0;
    // Whether a controller on the stack is in its own canvas (a dialog).
    virtual bool HasOpenWindows() const = 0;
    // Whether a record on the stack has a dialog mode.
    virtual bool ModalWindowOpened() const = 0;
    // The highest SortingOrder on the stack, at least 0.
    virtual int GetCurrentMaxSortingOrder() const = 0;

    // ---- Toasts, through the toast controller (created at the first one as a Persistent record)
    virtual void ShowAlert(const std::string& message) = 0;
    // A delay above 0 shows the warning that many seconds of game time later.
    virtual void ShowWarning(const std::string& message, float delay = -1) = 0;
    virtual void ShowMessage(const std::string& message) = 0;
    // Requests (true) or releases (false) the connection indicator.
    virtual void ShowConnection(bool connecting, const std::string& message = "") = 0;

    // ---- Closing
    // Takes the controller off the stack at once; it goes back to the pool when its close
    // animation ends (at once without `animate`). One that is not on the stack is only warned about.
    virtual void Close(GuiControllerBase* controller, bool animate = true) = 0;
    // Closes, animated, every stacked controller that is a T.
    virtual void Close(const Engine::TypeInfo& type) = 0;
    template <class T> void Close() { Close(T::StaticType()); }
    // Empties the stack at once; no event, nothing shown again.
    virtual void CloseAll() = 0;
    virtual void CloseAll(const std::function<bool(GuiControllerBase*)>& predicate) = 0;
    // As CloseAllExcept, every close (also of those kept later) without animation from now on.
    virtual void ImmediatelyCloseAllExcept(const Classes& except) = 0;
    // Closes every controller whose exact class is not listed, reporting each at once, then one
    // TopChanged; the backdrop goes unless the Modal class is listed.
    virtual void CloseAllExcept(const Classes& except) = 0;
    virtual void CloseAllDialogs() = 0;

    virtual void Dispose() = 0;

private:
    template <class T> static ControllerCallback Typed(std::function<void(T*)> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](GuiControllerBase* c) { callback(dynamic_cast<T*>(c)); };
    }
};

} // namespace Quarvin::Gui
