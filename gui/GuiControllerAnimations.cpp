// The open and close animations of GuiController, by kind.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/studio/QuarvinLog.h"
#include "gui/GuiController.h"

#include <algorithm>
#include <utility>

namespace Quarvin::Gui {

namespace {
void WarnMissing(const char* format, const Engine::TypeInfo& controller) {
    Quarvin::Utils::QuarvinLog::LogWarningFormat(format, controller.fullName);
}
} // namespace

// Both the immediate and the delayed ways of opening end here. The open flag is set before the
// handler runs, so the handler already sees the dialog as open. The handler is called through a
// copy because assigning to OnOpen from inside it would otherwise destroy the function object
// while it is still executing.
void GuiController::OpenFinish() {
    _isDialogOpened = true;
    const auto onOpen = OnOpen; // a handler may set OnOpen again
    onOpen();
}

void GuiController::AnimateOpen() {
    if (_animationDisabled) return OpenFinish();
    switch (_animationType) {
    case AnimationType::None:
        return OpenFinish();
    case AnimationType::Animator:
        return Animate("open", _openSpeed, [this] { OpenFinish(); });
    case AnimationType::GentleAnimation:
        return PlayGentle(GentleAnimationType::Open, [this] { OpenFinish(); });
    case AnimationType::CrossFade:
        // A fade still under way is stopped first, so that two routines never write the group's
        // alpha at the same time.
        StopCurrentAnimationCoroutine();
        CanvasGroup()->alpha(0);
        currentAnimationCoroutine = CrossFadeAlpha(1, _crossFadeSpeed, 0, [this] {
            // The handle is emptied before the open handler runs. A handler that starts the next
            // animation stores a new handle in this field, and clearing it afterwards would lose
            // that one.
            currentAnimationCoroutine = {};
            OpenFinish();
        });
        return;
    case AnimationType::PopupTweener:
        if (_popupTweener) {
            // A pooled copy comes back from its cross-fade close at alpha 0.
            CanvasGroup()->alpha(1);
            // The tween is started and not waited for: OpenFinish follows in the same call, and
            // IsAnimating does not count the tween because no handle is kept for it.
            _popupTweener->StartOpenTween().Forget();
        } else {
            WarnMissing("No PopupFX for {0}", GetType());
        }
        return OpenFinish();
    }
}

void GuiController::AnimateClose() {
    _closing = true;
    const auto onClose = OnClose; // the animation ends with the step set now
    if (_animationDisabled) return onClose();
    switch (_animationType) {
    case AnimationType::None:
        return onClose();
    case AnimationType::Animator:
        if (currentAnimationCoroutine.IsRunning()) { // still waiting for the open
            // Stopping the wait also drops its callback, so OpenFinish does not run for that open.
            // The close clip is not played; the close step runs at once.
            StopCurrentAnimationCoroutine();
            return onClose();
        }
        return Animate("close", _closeSpeed, onClose);
    case AnimationType::GentleAnimation:
        return PlayGentle(GentleAnimationType::Close, onClose);
    case AnimationType::CrossFade:
    // A popup has no closing tween of its own and shares the fade. Alpha is put to 1 first, so a
    // close that interrupts a half-finished open fade starts from full opacity.
    case AnimationType::PopupTweener:
        StopCurrentAnimationCoroutine();
        CanvasGroup()->alpha(1);
        currentAnimationCoroutine = CrossFadeAlpha(0, _crossFadeSpeed, 0, onClose);
        return;
    }
}

void GuiController::PlayGentle(GentleAnimationType clip, std::function<void()> done) {
    StopCurrentAnimationCoroutine();
    // Without the component the step still completes, so a missing animation does not leave an
    // open or a close hanging.
    if (!_gentleAnimation) {
        WarnMissing("No GentleAnimation for {0}", GetType());
        return done();
    }
    _gentleAnimation->Stop();
    // The enum's number is used directly as the clip index, so the order of GentleAnimationType
    // must match the order of the clips in the component.
    _gentleAnimation->PlayClipByIndex(static_cast<int>(clip),
                                      [done = std::move(done)](const std::string&) { done(); });
}

bool GuiController::IsAnimating() const {
    if (currentAnimationCoroutine.IsRunning()) return true;
    // Gentle clips play without a routine, since PlayGentle empties the handle, and so the
    // component itself has to be asked.
    return _animationType == AnimationType::GentleAnimation && _gentleAnimation &&
           _gentleAnimation->IsPlaying();
}

void GuiController::StopCurrentAnimationCoroutine() {
    // The field is emptied before the routine is stopped, so it never holds the handle of a
    // stopped routine.
    Engine::Routines::Stop(std::exchange(currentAnimationCoroutine, {}));
}

void GuiController::Animate(const std::string& animationName, float speed, std::function<void()> done) {
    StopCurrentAnimationCoroutine();
    // An inactive object cannot run the wait, and its animators would not play.
    if (!gameObject().activeInHierarchy()) return done();
    currentAnimationCoroutine =
        Engine::Routines::Start(*this, AnimatorWait(animationName, speed, std::move(done)));
}

// The name and the callback are taken by value so that they live in the coroutine's frame; a
// reference to the caller's temporary string would dangle once the routine is suspended.
Engine::Routine GuiController::AnimatorWait(std::string animationName, float speed,
                                            std::function<void()> done) {
    const float seconds = GetAnimationTime(animationName, speed, true);
    co_yield Engine::WaitForSeconds{seconds};
    // Cleared before the callback for the same reason as in the cross-fade: the callback may start
    // another animation.
    currentAnimationCoroutine = {};
    done();
}

// Returns the playing time of the longest matching clip among the animators below this object.
// With clips of 0.5 and 0.8 seconds and a speed of 2 the result is 0.4; with no match it is 0. The
// speed must not be zero, because it is the divisor.
float GuiController::GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation) {
    float longest = 0;
    for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>()) {
        animator->speed = speed;
        if (!animator->controller) continue; // nothing to play
        for (const auto& clip : animator->controller->AnimationClips()) {
            if (clip->name != animationName) continue;
            // The trigger has the same name as the clip, so the animator controller needs a
            // trigger parameter called that. The break below limits this to one trigger per
            // animator.
            if (activateAnimation) animator->SetTrigger(animationName);
            longest = std::max(longest, clip->length);
            break;
        }
    }
    return longest / speed;
}

} // namespace Quarvin::Gui
