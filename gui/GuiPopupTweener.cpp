/*
 * Runs a staggered pop-in as a coroutine over `elements`. StartOpenTween binds the run to this
 * behaviour, and Run settles older tweens, hides what is shown, then starts one tween per turn
 * without waiting for it to finish.
 */
#include "gui/GuiPopupTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/common/TimeSpanExtension.h"

#include <chrono>

ENGINE_REGISTER(Quarvin::Gui::GuiPopupTweener);

namespace Quarvin::Gui {

namespace {
bool Shown(const Engine::Ref<Engine::Transform>& element) {
    return element && element->gameObject().activeInHierarchy();
}
} // namespace

void GuiPopupTweener::Describe(Engine::TypeBuilder<GuiPopupTweener>& type) {
    type.Field("animationTime", &GuiPopupTweener::animationTime)
        .Field("delayBetweenElements", &GuiPopupTweener::delayBetweenElements)
        .Field("startScale", &GuiPopupTweener::startScale)
        .Field("elements", &GuiPopupTweener::elements)
        .Field("animationCurve", &GuiPopupTweener::animationCurve);
}

void GuiPopupTweener::CancelTween() {
    for (const auto& element : elements)
        if (element) Engine::Tweens::Complete(*element);
}

Engine::Task<> GuiPopupTweener::StartOpenTween() {
    Engine::Runtime::OwnerScope owner(this);
    return Run();
}

Engine::Task<> GuiPopupTweener::Run() {
    CancelTween();
    // Zeroed up front so that later elements stay invisible until their turn: with the default
    // delay of 0.3, the third shown element waits about 0.6 seconds.
    for (const auto& element : elements)
        if (Shown(element)) element->localScale(Engine::Vector3(0));
    // By index: the list is read again after each wait.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // A copy, not a reference, since `elements` may change during the wait and the completion
        // callback needs its own handle.
        const Engine::Ref<Engine::Transform> element = elements[i];
        if (!Shown(element)) continue;
        element->localScale(Engine::Vector3(startScale));
        // The callback sets exactly 1, wherever the curve ends.
        Engine::Tweens::Scale(*element, 1.0f, animationTime).SetEase(animationCurve).OnComplete([element] {
            if (element) element->localScale(Engine::Vector3(1));
        });
        co_await Selvane::Common::Extensions::TimeSpanExtension::GetAwaiter(
            std::chrono::duration<float>(delayBetweenElements));
    }
}

} // namespace Quarvin::Gui
