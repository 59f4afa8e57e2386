// Closing: the records leave the stack at once; the controllers go back to the pool when their
// close animations end.
#include "framework/studio/QuarvinLog.h"

#include "engine/core/GameObject.h"
#include "gui/GuiController.h"
#include "gui/MGui.h"
#include "gui/Modal.h"

#include <algorithm>
#include <memory>

namespace Quarvin::Gui {

using Quarvin::Utils::QuarvinLog;

// The record is erased before the animation starts, so a second Close of the same controller
// during its animation finds no record and ends in the warning. With animate false, the despawn
// and AfterClose have both run by the time this returns.
void MGui::Close(GuiControllerBase* controller, bool animate) {
    if (!controller) return QuarvinLog::LogWarning("Cannot close screen null. It's not in the GUI stack");
    QuarvinLog::Log("Close GUI: " + controller->GetType().shortName);
    const auto record = Find(controller);
    if (record == _guiStack.end())
        return QuarvinLog::LogWarningFormat("Cannot close screen {0}. It's not in the GUI stack",
                                            controller->GetType().fullName);
    // Copied out because the erase destroys the record, while AfterClose needs the mode to tell a
    // dialog from a screen.
    const DisplayMode mode = record->DisplayMode;
    _guiStack.erase(record);
    Engine::Ref<GuiControllerBase> closed(controller);
    auto afterClose = [this, closed, mode] { AfterClose(closed.TryGet(), mode); };
    if (animate) return AnimateAndDespawn(*controller, afterClose);
    Despawn(*controller);
    afterClose();
}

// Runs once the controller has been despawned and brings back what it covered. A closed dialog
// uncovers the topmost remaining dialog if that one is hidden; the topmost screen returns only
// when no dialog is left. The controller may be null here if it was destroyed meanwhile.
void MGui::AfterClose(GuiControllerBase* controller, DisplayMode mode) {
    const bool dialog = IsDialog(mode);
    if (dialog)
        if (const DisplayVO* top = TopRecord([](const DisplayVO& r) { return IsDialog(r.DisplayMode); });
            top && top->Controller->IsHidden()) {
            // Held by reference rather than through the record, since Hide may change the stack or
            // end the controller before AnimateOpen.
            Engine::Ref<GuiControllerBase> shown = top->Controller;
            shown->Hide(false);
            if (shown) shown->AnimateOpen();
        }
    _topChanged.Raise(GetStackLast());
    if (dialog) {
        if (ModalWindowOpened()) {
            UpdateModal();
        } else {
            DespawnModal();
            if (const DisplayVO* screen =
                    TopRecord([](const DisplayVO& r) { return IsScreen(r.DisplayMode); });
                screen && screen->Controller->IsHidden()) {
                Engine::Ref<GuiControllerBase> shown = screen->Controller;
                shown->Hide(false);
                if (shown) shown->AnimateOpen();
            }
        }
    }
    _onGuiStackChanged.Raise(controller, false);
}

// OnClose is set before AnimateClose is called, so a close that finishes within that call still
// despawns the controller. An empty afterClose means a despawn alone, without AfterClose's events
// or uncovering.
void MGui::AnimateAndDespawn(GuiControllerBase& controller, std::function<void()> afterClose) {
    // The step runs once: a later OnClose of the same instance (CloseImmediate) finds it spent.
    controller.OnClose = [gui = Engine::Ref<MGui>(this), closed = Engine::Ref<GuiControllerBase>(&controller),
                          afterClose = std::move(afterClose), spent = std::make_shared<bool>(false)] {
        if (std::exchange(*spent, true) || !gui) return;
        if (closed) gui->Despawn(*closed);
        if (afterClose) afterClose();
    };
    controller.AnimateClose();
}

void MGui::Despawn(GuiControllerBase& controller) {
    // A copy goes back to the pool visible, whatever hid it while it was on the stack.
    if (controller.IsHidden()) controller.Hide(false);
    controller.Dispose();
    // Such a controller stays under its present parent, merely inactive, and is not handed to the
    // pool.
    if (controller.DontDestroyWhenClose()) return controller.gameObject().SetActive(false);
    Engine::Transform& instance = controller.transform();
    instance.SetParent(&_spawnPool->transform(), true);
    _spawnPool->Despawn(instance);
}

void MGui::CloseInStack(const RecordTest& predicate) {
    std::vector<Engine::Ref<GuiControllerBase>> matching;
    // The controller is tested before the predicate runs because the predicate of the close by
    // type dereferences it.
    for (const DisplayVO& record : _guiStack)
        if (record.Controller && predicate(record)) matching.push_back(record.Controller);
    for (const auto& controller : matching)
        if (controller) Close(controller.Get(), true);
}

void MGui::Close(const Engine::TypeInfo& type) {
    CloseInStack([&type](const DisplayVO& r) { return type.IsInstance(*r.Controller); });
}

void MGui::CloseAllDialogs() {
    CloseInStack([](const DisplayVO& r) { return IsDialog(r.DisplayMode); });
}

void MGui::CloseAll() {
    CloseAll([](GuiControllerBase*) { return true; });
}

// The stack is emptied before the walk, so handlers see only what was shown since. The kept
// records go back in front of those: with A, B and C on the stack, closing B while its handler
// shows D leaves A, C, D.
void MGui::CloseAll(const std::function<bool(GuiControllerBase*)>& predicate) {
    DespawnModal();
    // The walk goes over the records taken off the stack: what a close shows meanwhile stays.
    Records walked = std::exchange(_guiStack, {});
    Records kept;
    for (DisplayVO& record : walked) {
        if (!record.Controller) continue;
        if (predicate(record.Controller.Get()))
            AnimateAndDespawn(*record.Controller, nullptr);
        else
            kept.push_back(record);
    }
    _guiStack.splice(_guiStack.begin(), kept);
}

void MGui::CloseAllExcept(const Classes& except) {
    // Compares the address of the exact class's type, so listing a base class does not spare its
    // subclasses. Listing Modal keeps the backdrop up.
    const auto listed = [&except](const Engine::TypeInfo& type) {
        return std::find(except.begin(), except.end(), &type) != except.end();
    };
    if (!listed(Modal::StaticType())) DespawnModal();
    std::vector<Engine::Ref<GuiControllerBase>> closing;
    for (const DisplayVO& record : _guiStack)
        if (record.Controller && !listed(record.Controller->GetType())) closing.push_back(record.Controller);
    for (const auto& controller : closing) {
        const auto record = Find(controller.TryGet());
        if (!controller || record == _guiStack.end()) continue; // closed by an earlier handler
        AnimateAndDespawn(*controller, nullptr);
        // Looked up afresh because AnimateAndDespawn may run handlers that already erased the
        // record, which would leave the earlier iterator dangling.
        if (const auto still = Find(controller.TryGet()); still != _guiStack.end()) _guiStack.erase(still);
        _onGuiStackChanged.Raise(controller.TryGet(), false);
    }
    // Raised once after the whole walk, whereas the stack event above is raised for each closed
    // controller.
    _topChanged.Raise(GetStackLast());
}

// Differs from CloseAllExcept only in switching animations off beforehand. An empty record or a
// controller that is not a GuiController fails the cast and is passed over.
void MGui::ImmediatelyCloseAllExcept(const Classes& except) {
    for (const DisplayVO& record : _guiStack)
        if (auto* controller = dynamic_cast<GuiController*>(record.Controller.TryGet()))
            controller->DisableAnimation();
    CloseAllExcept(except);
}

} // namespace Quarvin::Gui
