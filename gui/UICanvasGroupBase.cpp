/*
 * Fades a canvas group with a routine that owns a per-frame hook. CrossFadeAlpha stops what was
 * running and starts Fade, which waits, takes the first step itself and leaves the rest to an
 * EachUpdate among its own locals; the hook calls Arrive, then Step, until the alpha is there. The
 * hook lives no longer than the routine, so stopping the routine also ends the stepping. The
 * methods use m_CanvasGroup without checking it, so it has to be set first.
 */
#include "gui/UICanvasGroupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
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

// Runs a callback in each frame's Update phase while it lives.
class EachUpdate {
public:
    explicit EachUpdate(std::function<void()> fn)
        : _runtime(&Engine::Runtime::Current()),
          _id(_runtime->AddPhaseHook(Engine::FramePhase::Update, std::move(fn))) {}
    // The hook is taken out only while the runtime it was added to is still the current one;
    // otherwise the stored pointer is not followed.
    ~EachUpdate() {
        if (Engine::Runtime::TryCurrent() == _runtime)
            _runtime->RemovePhaseHook(Engine::FramePhase::Update, _id);
    }
    // A copy would remove the same hook id a second time.
    EachUpdate(const EachUpdate&) = delete;
    EachUpdate& operator=(const EachUpdate&) = delete;

private:
    // Declared before _id because the constructor registers the hook through it, and members are
    // initialised in the order of declaration.
    Engine::Runtime* _runtime;
    Engine::Listeners::Id _id;
};

// For a maxDelta of zero or more, moves by at most that much and never past `to`: from 0.2 to 1
// with 0.2 gives 0.4, from 0.9 to 1 with 0.2 gives 1.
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
    // An alpha resting at either end does not count: with a hide alpha of 0.2, an alpha of 0.2 or
    // 1 gives false and 0.5 gives true.
    return alpha > m_HideAlpha && alpha < 1;
}

void UICanvasGroupBase::SetVisible(bool value, bool affectRaycasts, bool hideCompletely) {
    m_CanvasGroup->alpha(value ? 1.0f : hideCompletely ? 0.0f : m_HideAlpha);
    if (affectRaycasts) m_CanvasGroup->blocksRaycasts(value);
}

// Fades at a constant rate, with speed as alpha per second: 0 to 1 at speed 2 takes about half a
// second after the delay.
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
    // The hook in Fade stops the routine through this handle. The delay lasts at least one frame,
    // so the handle is stored before the hook can need it.
    _fade = Engine::Routines::Start(*this, Fade(to, speed, delay, transitionType, std::move(finished)));
    return _fade;
}

bool UICanvasGroupBase::Arrive(float to) {
    // The margin is what ends a Lerp fade, which closes only a part of the gap each frame: from 0
    // to 1 with a step of 0.5 the seventh step reaches about 0.992 and counts as there.
    if (std::abs(m_CanvasGroup->alpha() - to) > ArrivalMargin) return false;
    m_CanvasGroup->alpha(to);
    return true;
}

void UICanvasGroupBase::Step(float to, float speed, TransitionType transitionType) {
    Engine::CanvasGroup& group = *m_CanvasGroup;
    const float alpha = group.alpha();
    const float step = Engine::Time::deltaTime() * speed;
    switch (transitionType) {
    case TransitionType::MoveTowards:
        return group.alpha(MoveTowards(alpha, to, step));
    case TransitionType::Lerp:
        // The cap keeps a long frame from overshooting: 0.5 seconds at speed 4 gives a step of 2,
        // which is cut to 1 and lands on the target.
        return group.alpha(alpha + (to - alpha) * std::min(1.0f, step));
    }
    Quarvin::Utils::QuarvinLog::LogErrorFormat("Invalid transition type {0}",
                                               static_cast<int>(transitionType));
    group.alpha(0);
}

Engine::Routine UICanvasGroupBase::Fade(float to, float speed, float delay, TransitionType transitionType,
                                        std::function<void()> finished) {
    co_yield Engine::WaitForSeconds{delay};
    if (Arrive(to)) {
        if (finished) finished();
        co_return;
    }
    Step(to, speed, transitionType);
    // The later frames step in a hook of the Update phase while this routine waits: a routine's
    // frame-by-frame waits would cost allocations in every frame of every fade.
    const EachUpdate stepper([this, to, speed, transitionType, finished] {
        if (!Arrive(to)) return Step(to, speed, transitionType);
        // The captures go away with the hook, so the callback is copied to a local before Stop and
        // nothing captured is used after it.
        const std::function<void()> done = finished; // stopping the fade ends this hook
        Engine::Routines::Stop(_fade);
        if (done) done();
    });
    // Long enough for most fades, so that the wait of a fade stopped early goes soon after.
    const double wait = speed > 0 ? 5.0 / speed : 60.0;
    // The waiting only keeps the routine, and the stepper with it, alive. Its length does not
    // limit the fade: at speed 0.5 it wakes after 10 seconds and simply waits again.
    for (;;)
        co_yield Engine::WaitForSeconds{wait};
}

} // namespace Quarvin::UI
