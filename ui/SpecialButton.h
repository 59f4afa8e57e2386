#pragma once
// The game's push button: the engine button plus a squash-and-bounce on press and release that
// keeps AnimationPivot fixed on screen, an optional long press, the click sound and haptic pulse on
// every click, and lock owners that switch it off while any of them holds it.
//
// A press shrinks the scale target to 0.95 of its resting scale in 0.05 s; a release grows it to
// 1.05 and back to 1 in two more legs of 0.05 s (game time). The resting scale is taken at the
// first animated press and kept. At quality level 0 at start the button never animates. With
// HandlesLongPress, a finger held LongPressTimeout seconds (game time) raises onLongPress and the
// click that follows passes nothing on, though it still sounds. Disabling the button puts it back
// at its resting scale and position and stops its animation.
#include "app/Configs/SoundTypes.h"
#include "app/Configs/VibrationsTypes.h"
#include "engine/async/Routine.h"
#include "engine/core/Math.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/studio/Action.h"
#include "gui/GuiPool/IPoolable.h"

#include <functional>
#include <string>
#include <vector>

namespace Quarvin::Ostrand::Gui {

class SpecialButton : public Engine::Button, public Quarvin::Gui::GuiPool::IPoolable {
    ENGINE_TYPE(SpecialButton, Engine::Button)
public:
    static void Describe(Engine::TypeBuilder<SpecialButton>& type);

    SpecialButton() = default;

    std::string TutorialName;
    bool LockOnBatch = true;
    bool DesaturateTextOnLock = false;
    bool HandlesLongPress = false;
    float LongPressTimeout = 1; // seconds the finger stays down for a long press
    Configs::SoundTypes ClickSound = Configs::SoundTypes::UIButtonClick;
    Configs::VibrationsTypes VibroType = Configs::VibrationsTypes::UIButtonClick;
    Engine::Ref<Engine::RectTransform> ScaleTarget; // the button's own rectangle unless set
    Engine::ReactiveCommand<> onLongPress;
    bool held = false; // a long press fired during this press
    Quarvin::Utils::Action<> BeforeClick;
    bool EnableAnimation = true;
    Engine::Vector2 AnimationPivot{0.5f, 0.5f}; // the point of ScaleTarget that stays in place

    // Adds (locked) or removes an owner; the button is enabled exactly while no owner holds it.
    void Lock(bool locked, const void* lockOwner);
    void SetButtonName(std::string tutName);
    void AddBeforeClickListner(const Quarvin::Utils::Action<>& action);
    void RemoveBeforeClickListner(const Quarvin::Utils::Action<>& action);
    void OnLongPress();
    // Replaces the running scale routine with one from `from` to `to` over `time` seconds; the
    // routine's first step runs at once, and `onFinish` one frame after it has set `to`.
    void StartScaleAnimation(Engine::Vector3 from, Engine::Vector3 to, float time,
                             std::function<void()> onFinish = nullptr);
    // Stops the running scale routine; its onFinish never runs.
    void StopScaleAnimation();
    // The anchored position at which the target, shown at `scale` instead of `currentScale`, keeps
    // AnimationPivot where it is now (exact for coinciding anchors).
    Engine::Vector2 GetCorrectPositionByScale(Engine::Vector3 currentScale, Engine::Vector3 scale) const;
    // After an animated press: back to the resting scale and its position, at once.
    void ResetPressed();
    bool IsLocked() const { return !_locks.empty(); }
    bool PointerPressed() const { return _pointerPressed; }
    Engine::Vector3 RestingScale() const { return _normalAnimationScale; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    void OnSpawn() override {}
    void OnUnspawn() override {}

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float LegSeconds = 0.05f;
    bool Animates() const { return EnableAnimation && interactable(); }
    void CacheScales();
    Engine::Routine ScaleAnimation(Engine::Vector3 scaleFrom, Engine::Vector3 scaleTo, float time,
                                   std::function<void()> onFinish);

    std::vector<const void*> _locks;
    Engine::Vector3 _settingMinAnimationScale{0.95f};
    Engine::Vector3 _settingNormalAnimationScale{1.0f};
    Engine::Vector3 _settingMaxAnimationScale{1.05f};
    Engine::Vector3 _minAnimationScale{0.0f};
    Engine::Vector3 _normalAnimationScale{0.0f}; // (0, 0, 0): not taken yet
    Engine::Vector3 _maxAnimationScale{0.0f};
    bool _pointerPressed = false;
    Engine::RoutineHandle _scaleAnimation;
};

} // namespace Quarvin::Ostrand::Gui
