/*
 * Extends the button with locks held by owner, a long press, and a scale animation for press and
 * release. A pointer down schedules the long press and starts the leg to the minimum scale; a
 * pointer up cancels the schedule and chains two legs, to the maximum scale and back to normal. A
 * long press sets held, which makes the following click skip the button's action. The legs share
 * one routine handle, _scaleAnimation, so starting one stops the previous.
 */
#include "ui/SpecialButton.h"

#include "app/AppManagers/Sound.h"
#include "app/AppManagers/Vibrations.h"
#include "engine/assets/Serialization.h"
#include "engine/async/Invoke.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <limits>

ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::Gui::SpecialButton>, Engine::Ref<Engine::RectTransform>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::SpecialButton);

namespace Quarvin::Ostrand::Gui {

namespace {
constexpr const char* LongPressCall = "OnLongPress";

float Progress(float elapsed, float time) {
    // A leg of no time shows its end at once rather than dividing by zero.
    return time > 0 ? elapsed / time : std::numeric_limits<float>::infinity();
}
} // namespace

void SpecialButton::Describe(Engine::TypeBuilder<SpecialButton>& type) {
    type.Field("TutorialName", &SpecialButton::TutorialName)
        .Field("LockOnBatch", &SpecialButton::LockOnBatch)
        .Field("DesaturateTextOnLock", &SpecialButton::DesaturateTextOnLock)
        .Field("HandlesLongPress", &SpecialButton::HandlesLongPress)
        .Field("LongPressTimeout", &SpecialButton::LongPressTimeout)
        .Field("ClickSound", &SpecialButton::ClickSound)
        .Field("VibroType", &SpecialButton::VibroType)
        .Field("ScaleTarget", &SpecialButton::ScaleTarget)
        .Field("EnableAnimation", &SpecialButton::EnableAnimation)
        .Field("AnimationPivot", &SpecialButton::AnimationPivot);
}

void SpecialButton::Awake() {
    if (!ScaleTarget) ScaleTarget = GetComponent<Engine::RectTransform>();
}

void SpecialButton::Start() {
    Button::Start();
    if (Engine::QualitySettings::GetQualityLevel() == 0) EnableAnimation = false;
}

void SpecialButton::OnDisable() {
    Button::OnDisable();
    ResetPressed();
    // A routine outlives a disabled behaviour: without this it would draw the press back over the snap.
    StopScaleAnimation();
}

void SpecialButton::OnDestroy() {
    Button::OnDestroy();
    BeforeClick = {};
}

// Each owner counts once: repeated locks by A leave one entry, and if B locks too, A's release
// keeps the button disabled until B releases. A release by an owner that holds no lock removes
// nothing.
void SpecialButton::Lock(bool locked, const void* lockOwner) {
    const auto found = std::find(_locks.begin(), _locks.end(), lockOwner);
    if (locked && found == _locks.end()) _locks.push_back(lockOwner);
    // The push_back above may invalidate found, but this erase runs only for a release, when
    // nothing was pushed.
    if (!locked && found != _locks.end()) _locks.erase(found);
    enabled(_locks.empty());
}

void SpecialButton::SetButtonName(std::string tutName) {
    TutorialName = std::move(tutName);
}

void SpecialButton::AddBeforeClickListner(const Quarvin::Utils::Action<>& action) {
    BeforeClick += action;
}

void SpecialButton::RemoveBeforeClickListner(const Quarvin::Utils::Action<>& action) {
    BeforeClick -= action;
}

void SpecialButton::OnLongPress() {
    held = true;
    onLongPress.Execute();
}

void SpecialButton::OnPointerDown(Engine::PointerEventData& eventData) {
    if (HandlesLongPress) {
        // Cleared at each press so that a past long press does not swallow the next click.
        held = false;
        Engine::Invokes::Invoke(*this, LongPressCall, LongPressTimeout, [this] { OnLongPress(); });
    }
    Button::OnPointerDown(eventData);
    if (!Animates()) return;
    _pointerPressed = true;
    // Zero marks scales not yet measured. Later presses reuse the first measurement, because they
    // may find the target in mid-animation and would take that size as normal.
    if (_normalAnimationScale == Engine::Vector3(0.0f)) CacheScales();
    StartScaleAnimation(_normalAnimationScale, _minAnimationScale, LegSeconds);
}

void SpecialButton::OnPointerUp(Engine::PointerEventData& eventData) {
    if (HandlesLongPress) Engine::Invokes::CancelInvoke(*this, LongPressCall);
    Button::OnPointerUp(eventData);
    if (!Animates()) return;
    // The leg starts at the minimum scale even if the press leg had not got there; its finish
    // starts the return leg, whose finish ends the pressed state.
    StartScaleAnimation(_minAnimationScale, _maxAnimationScale, LegSeconds, [this] {
        StartScaleAnimation(_maxAnimationScale, _normalAnimationScale, LegSeconds,
                            [this] { _pointerPressed = false; });
    });
}

void SpecialButton::OnPointerExit(Engine::PointerEventData&) {
    Engine::Invokes::CancelInvoke(*this, LongPressCall);
}

void SpecialButton::OnPointerClick(Engine::PointerEventData& eventData) {
    // After a long press neither BeforeClick nor the base click runs; the sound and vibration
    // below still play.
    if (!(HandlesLongPress && held)) {
        BeforeClick.Invoke();
        Button::OnPointerClick(eventData);
    }
    AppManagers::Sound::PlaySound(ClickSound);
    AppManagers::Vibrations::PlayVibration(VibroType);
}

void SpecialButton::CacheScales() {
    _normalAnimationScale = ScaleTarget->localScale() * _settingNormalAnimationScale;
    _minAnimationScale = _normalAnimationScale * _settingMinAnimationScale;
    _maxAnimationScale = _normalAnimationScale * _settingMaxAnimationScale;
}

void SpecialButton::StartScaleAnimation(Engine::Vector3 from, Engine::Vector3 to, float time,
                                        std::function<void()> onFinish) {
    StopScaleAnimation();
    _scaleAnimation = Engine::Routines::Start(*this, ScaleAnimation(from, to, time, std::move(onFinish)));
}

void SpecialButton::StopScaleAnimation() {
    Engine::Routines::Stop(_scaleAnimation);
    _scaleAnimation = {};
}

// Gives the position that keeps the point AnimationPivot in place when the scale changes. With
// sizeDelta.x 200, pivot 0.5, AnimationPivot 0 and a scale going from 1 to 0.9, the shift is 0.1 *
// 200 * -0.5 = -10, which holds the left edge still.
Engine::Vector2 SpecialButton::GetCorrectPositionByScale(Engine::Vector3 currentScale,
                                                         Engine::Vector3 scale) const {
    const Engine::RectTransform& rect = *ScaleTarget;
    const Engine::Vector2 shift =
        Engine::Vector2(currentScale - scale) * rect.sizeDelta() * (AnimationPivot - rect.pivot());
    return rect.anchoredPosition() + shift;
}

void SpecialButton::ResetPressed() {
    if (!_pointerPressed) return;
    ScaleTarget->anchoredPosition(
        GetCorrectPositionByScale(ScaleTarget->localScale(), _normalAnimationScale));
    ScaleTarget->localScale(_normalAnimationScale);
}

Engine::Routine SpecialButton::ScaleAnimation(Engine::Vector3 scaleFrom, Engine::Vector3 scaleTo, float time,
                                              std::function<void()> onFinish) {
    Engine::Ref<Engine::RectTransform> target = ScaleTarget;
    const Engine::Vector3 current = target->localScale();
    const Engine::Vector2 positionFrom = GetCorrectPositionByScale(current, scaleFrom);
    const Engine::Vector2 positionTo = GetCorrectPositionByScale(current, scaleTo);
    const Engine::Vector2 move = positionTo - positionFrom;
    const bool animatePosition = move.x * move.x + move.y * move.y >= 0.001f;
    float progress = 0;
    float elapsed = 0;
    // The test lets one pass go beyond 1 and the clamp makes it land on the end: a 0.1 s leg at
    // 0.04 s frames gives 0, 0.4, 0.8 and 1.2, drawn as 1.
    while (progress <= 1) {
        progress = Progress(elapsed, time);
        const float k = std::clamp(progress, 0.0f, 1.0f);
        target->localScale(scaleFrom + (scaleTo - scaleFrom) * k);
        if (animatePosition) target->anchoredPosition(positionFrom + move * k);
        elapsed += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // Cleared before onFinish, which may start the next leg: that start would otherwise stop this
    // running routine, and clearing afterwards would lose the new handle.
    _scaleAnimation = {};
    if (onFinish) onFinish();
}

} // namespace Quarvin::Ostrand::Gui
