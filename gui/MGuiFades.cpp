// The full-screen fades of the static canvas's fade layer, and the back key.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "gui/MGui.h"

#include <vector>

namespace Quarvin::Gui {

void MGui::DoFadeIn(const fadeInfo& info) {
    Engine::CanvasGroup* layer = _staticCanvas->FadeCanvasGroup();
    if (!layer) return Engine::Debug::LogError("No fade canvas group attached");
    // Later siblings draw over earlier ones, so the layer has to come last to cover everything
    // beside it on the canvas.
    layer->transform().SetAsLastSibling();
    if (IsFadeEffectBlocking.Value()) layer->blocksRaycasts(true);
    // The running fade has to end first, or two tweens would write the same alpha. The new one
    // starts from whatever alpha the old one reached.
    _fadeTweener.Kill();
    _fadeTweener = Engine::Tweens::Fade(*layer, 1, info.first).SetTimeBase(Engine::TimeBase::Real);
    if (info.second) _fadeTweener.OnComplete(info.second);
}

void MGui::DoFadeOut(const fadeInfo& info) {
    Engine::CanvasGroup* layer = _staticCanvas->FadeCanvasGroup();
    if (!layer) return Engine::Debug::LogError("No fade canvas group attached");
    _fadeTweener.Kill();
    _fadeTweener = Engine::Tweens::Fade(*layer, 0, info.first)
                       .SetTimeBase(Engine::TimeBase::Real)
                       .OnComplete([layer = Engine::Ref<Engine::CanvasGroup>(layer), done = info.second] {
                           // Taps are released only once the layer is clear, and before the
                           // callback, so the callback already finds the screen free for input.
                           if (layer) layer->blocksRaycasts(false);
                           if (done) done();
                       });
}

Event<>& MGui::OnBackButton() {
    return _backButtonListener->OnBackButton();
}

Quarvin::Utils::Action<> MGui::BackKeyHandler() {
    return Quarvin::Utils::Action<>::Bind(this, &MGui::OnAndroidBackButtonPressed,
                                          "OnAndroidBackButtonPressed");
}

// Asks the controllers from the top down until one returns true. The copy keeps the walk valid
// when a controller opens or closes something in its handler.
void MGui::OnAndroidBackButtonPressed() {
    std::vector<Engine::Ref<GuiControllerBase>> fromTop;
    for (auto it = _guiStack.rbegin(); it != _guiStack.rend(); ++it)
        fromTop.push_back(it->Controller);
    for (const auto& controller : fromTop)
        if (controller && controller->OnAndroidBackButton()) return;
    OnAndroidBackButtonPressedAndNobodyCares();
}

void MGui::OnAndroidBackButtonPressedAndNobodyCares() {}

// A call below the last accepted priority is ignored; an equal one passes. After (true, 5), a
// (false, 3) changes nothing, while (false, 5) turns processing on again and leaves the priority
// at 5.
void MGui::DisableBackButtonProcessing(bool value, int priority) {
    if (priority < _priorityOfDisableBackButtonProcessing) return;
    _backButtonListener->DisableProcessing = value;
    _priorityOfDisableBackButtonProcessing = priority;
}

// Neither reads nor changes the stored priority, so it takes effect whatever priority was accepted
// before.
void MGui::DisableBackButtonProcessing(bool disable) {
    _backButtonListener->DisableProcessing = disable;
}

} // namespace Quarvin::Gui
