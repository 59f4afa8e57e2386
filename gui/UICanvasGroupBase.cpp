#include "gui/UICanvasGroupBase.h"

#include "engine/core/Time.h"
#include "framework/studio/QuarvinLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

ENGINE_REGISTER(Quarvin::UI::UICanvasGroupBase);

namespace Quarvin::UI {

namespace {
// Within this much of its target the fade snaps to it.
constexpr float ArrivalMargin = 0.01f;

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}
} // namespace

void UICanvasGroupBase::Describe(Engine::TypeBuilder<UICanvasGroupBase>& type) {
    type.Field("m_HideAlpha", &UICanvasGroupBase::m_HideAlpha)
        .Field("m_CanvasGroup", &UICanvasGroupBase::m_CanvasGroup);
}

Engine::RectTransform* UICanvasGroupBase::ThisRectTransform() {
    if (!_rectTransform) _rectTransform = BaseGameObject::ThisRectTransform();
    return _rectTransform.TryGet();
}

bool UICanvasGroupBase::Visible() const {
    if (!gameObject().activeSelf()) return false;
    return m_CanvasGroup->alpha() > m_HideAlpha;
}

bool UICanvasGroupBase::InTransition() const {
    if (!gameObject().activeSelf()) return false;
    const float alpha = m_CanvasGroup->alpha();
    return alpha > m_HideAlpha && alpha < 1;
}

void UICanvasGroupBase::SetVisible(bool value, bool affectRaycasts, bool hideCompletely) {
    m_CanvasGroup->alpha(value ? 1.0f : hideCompletely ? 0.0f : m_HideAlpha);
    if (affectRaycasts) m_CanvasGroup->blocksRaycasts(value);
}

Engine::RoutineHandle UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay,
                                                        std::function<void()> finished) {
    return CrossFadeAlpha(to, speed, delay, TransitionType::MoveTowards, std::move(finished));
}

Engine::RoutineHandle UICanvasGroupBase::CrossFadeAlpha(float to, float speed, float delay,
                                                        TransitionType transitionType,
                                                        std::function<void()> finished) {
    Engine::Routines::StopAll(*this);
    if (!gameObject().activeInHierarchy()) {
        m_CanvasGroup->alpha(to);
        if (finished) finished();
        return {};
    }
    return Engine::Routines::Start(*this, Fade(to, speed, delay, transitionType, std::move(finished)));
}

Engine::Routine UICanvasGroupBase::Fade(float to, float speed, float delay, TransitionType transitionType,
                                        std::function<void()> finished) {
    co_yield Engine::WaitForSeconds{delay};
    for (;;) {
        Engine::CanvasGroup& group = *m_CanvasGroup;
        const float alpha = group.alpha();
        if (std::abs(alpha - to) <= ArrivalMargin) {
            group.alpha(to);
            if (finished) finished();
            co_return;
        }
        const float step = Engine::Time::deltaTime() * speed;
        switch (transitionType) {
        case TransitionType::MoveTowards:
            group.alpha(MoveTowards(alpha, to, step));
            break;
        case TransitionType::Lerp:
            group.alpha(alpha + (to - alpha) * std::min(1.0f, step));
            break;
        default:
            Quarvin::Utils::QuarvinLog::LogErrorFormat("Invalid transition type {0}",
                                                       static_cast<int>(transitionType));
            group.alpha(0);
        }
        co_yield Engine::NextFrame{};
    }
}

} // namespace Quarvin::UI
