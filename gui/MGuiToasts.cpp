// The screen stack's toasts, forwarded to the toast controller.
#include "gui/Controllers/ScreenMessage.h"
#include "gui/MGui.h"

namespace Quarvin::Gui {

// The callback runs, if at all, before this returns. The callers below rely on that: their lambdas
// capture the message by reference, and keeping one for later would leave it dangling.
void MGui::GetScreenMessage(const std::function<void(Controllers::ScreenMessage&)>& callback) {
    if (auto* toasts = TryGetOrCreate<Controllers::ScreenMessage>(DisplayMode::Persistent)) callback(*toasts);
}

void MGui::ShowAlert(const std::string& message) {
    GetScreenMessage([&](Controllers::ScreenMessage& toasts) { toasts.ShowAlert(message); });
}

// The delay is passed on untouched, including the default of -1, whose meaning is left to the
// toast controller.
void MGui::ShowWarning(const std::string& message, float delay) {
    GetScreenMessage([&](Controllers::ScreenMessage& toasts) { toasts.ShowWarning(message, delay); });
}

void MGui::ShowMessage(const std::string& message) {
    GetScreenMessage([&](Controllers::ScreenMessage& toasts) { toasts.ShowMessage(message); });
}

void MGui::ShowConnection(bool connecting, const std::string& message) {
    GetScreenMessage([&](Controllers::ScreenMessage& toasts) { toasts.ShowConnection(connecting, message); });
}

} // namespace Quarvin::Gui
