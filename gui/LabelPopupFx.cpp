/*
 * Plays a grow, hold and shrink sequence each time the label is enabled. OnEnable starts ShowFx,
 * which waits for the growth and the hold, then hands over to HideFx. With the defaults that takes
 * about 0.5 + 1 + 0.5 = 2 seconds.
 */
#include "gui/LabelPopupFx.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/common/TimeSpanExtension.h"

#include <chrono>

ENGINE_REGISTER(Selvane::Common::Modules::UI::LabelPopupFx);

namespace Selvane::Common::Modules::UI {

void LabelPopupFx::Describe(Engine::TypeBuilder<LabelPopupFx>& type) {
    type.Field("animationTime", &LabelPopupFx::animationTime)
        .Field("showDuration", &LabelPopupFx::showDuration)
        .Field("startScale", &LabelPopupFx::startScale);
}

void LabelPopupFx::OnEnable() {
    ShowFx().Forget(); // started in a hook: it ends if the label is destroyed
}

Engine::Task<> LabelPopupFx::ShowFx() {
    // Turns the tween's completion callback into something the coroutine can await; the callback
    // keeps its own copy.
    Engine::TaskCompletionSource<> grown;
    transform().localScale(Engine::Vector3(startScale));
    Engine::Tweens::Scale(transform(), 1.0f, animationTime)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([grown]() mutable { grown.TrySetResult(); });
    co_await grown;
    co_await Extensions::TimeSpanExtension::GetAwaiter(std::chrono::duration<float>(showDuration));
    HideFx();
}

void LabelPopupFx::HideFx() {
    // Not awaited: ShowFx ends as the shrink begins. Deactivating the object at the end lets the
    // next activation trigger OnEnable again.
    Engine::Tweens::Scale(transform(), 0.0f, animationTime).SetEase(Engine::Ease::InBack).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

} // namespace Selvane::Common::Modules::UI
