#pragma once
// The base of every screen, dialog and panel of the game. On top of GuiControllerBase it sorts a
// dialog's canvas above the others, closes a dialog on the back key, runs Init on every enable
// but the first, holds two sets of subscriptions that end on every disable and dispose, and plays
// the open and close animation of its kind.
//
// One show, in order: the pool enables the object (Init starts, and may run to its end before
// the stack has set anything), the stack calls AnimateOpen, then SetEnvironment, resets the
// rectangle, calls Setup and puts the controller on the stack. The object's first enable of its
// life runs no Init, so the pool makes every copy (enabled once, then parked) before its first
// show. A close sets OnClose to the stack's despawn step and calls AnimateClose.
//
// Open and close by kind (the open ends with _isDialogOpened and OnOpen, the close with OnClose):
//   None        at once;
//   Animator    sets the "open" / "close" triggers of the animators on the object and its active
//               descendants and waits (game time) for the longest "open" / "close" clip at the
//               open or close speed; a close during the open wait ends at once;
//   GentleAnimation  plays clip 0 / clip 1 of the GentleAnimation (real time);
//   CrossFade   (the default) alpha 0 -> 1 / 1 -> 0 at _crossFadeSpeed per second of game time;
//   PopupTweener  opens at alpha 1 with the elements growing in, at once; closes as CrossFade.
// After DisableAnimation every open and close of this instance ends at once.
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "gui/GentleAnimation.h"
#include "gui/GuiControllerBase.h"
#include "gui/GuiPopupTweener.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quarvin::Gui {

class MGui;

class GuiController : public GuiControllerBase {
    ENGINE_TYPE(GuiController, GuiControllerBase)
public:
    enum class AnimationType : std::int32_t {
        None = 0,
        Animator = 1,
        GentleAnimation = 2,
        CrossFade = 3,
        PopupTweener = 4
    };
    // The positions of the open and the close clip of the GentleAnimation kind.
    enum class GentleAnimationType : std::int32_t { Open = 0, Close = 1 };

    static void Describe(Engine::TypeBuilder<GuiController>& type);

    GuiController() = default;

    // The mode and own canvas; a dialog's canvas then sorts at the static canvas's order plus
    // SortingOrder, which is the stack's highest plus 2 (unless forceNoAutoSorting keeps the
    // canvas's own order), and gets a click raycaster.
    void Setup(DisplayMode displayMode) override;
    // Ends both subscription sets and forgets that the controller was opened or was closing.
    void Dispose() override;
    void AnimateOpen() override;
    void AnimateClose() override;
    // Persistent panels and screens pass the key on (false); a dialog closes itself (true).
    bool OnAndroidBackButton() override;
    void Close() override;
    // Gives the controller the stack that shows it.
    virtual void SetEnvironment(Gui::MGui* mGui);
    // Ends both subscription sets, closes without animation, then runs OnClose.
    virtual void CloseImmediate();
    // A dialog's canvas back to the static canvas's order plus 2; SortingOrder stays.
    void ResetSortingOrder();
    // Every later open and close of this instance ends at once.
    void DisableAnimation();
    // Sets the speed of every animator on the object and its active descendants, and (when
    // `activateAnimation`) the trigger of each that has a clip of that name; the longest such clip
    // divided by the speed, 0 without one.
    float GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation);
    // True while an open or close animation runs: the cross-fade, the animator wait or the clip.
    bool IsAnimating() const;

    int SortingOrder() const { return _sortingOrder; }
    bool IsModal() const { return _isModal; }
    void IsModal(bool value) { _isModal = value; }

protected:
    // The enable hook: Init, started and not waited for, on every enable but the object's first.
    void OnEnable() override;
    // The first-frame hook: takes the GentleAnimation of the object or of its first child with one.
    void Start() override;
    // The disable hook: ends both subscription sets.
    void OnDisable() override;
    // What a screen does each time it is shown; nothing here.
    virtual Engine::Task<> Init();
    virtual void StopCurrentAnimationCoroutine();
    // Sets the triggers and waits for the clips' time on game time, then runs `done`.
    void Animate(const std::string& animationName, float speed, std::function<void()> done);

    Engine::CompositeDisposable& LifetimeDisposables() { return _lifetimeDisposables; }
    Engine::CompositeDisposable& ButtonBindings() { return _buttonBindings; }

    AnimationType _animationType = AnimationType::CrossFade;
    Engine::Ref<Quarvin::Utils::GentleAnimation> _gentleAnimation;
    Engine::Ref<GuiPopupTweener> _popupTweener;
    float _crossFadeSpeed = 4;
    float _openSpeed = 1;  // 0.1 to 10
    float _closeSpeed = 1; // 0.1 to 10
    bool forceNoAutoSorting = false;
    Engine::Ref<Gui::MGui> MGui;
    bool _isDialogOpened = false;
    bool _closing = false;
    bool _animationDisabled = false;
    Engine::CompositeDisposable _lifetimeDisposables;
    Engine::CompositeDisposable _buttonBindings;
    bool firstEnable = true;
    Engine::RoutineHandle currentAnimationCoroutine;

private:
    void OpenFinish();
    // Plays the open or the close clip of the GentleAnimation, then `done`.
    void PlayGentle(GentleAnimationType clip, std::function<void()> done);
    void ClearSubscriptions();
    Engine::Routine AnimatorWait(std::string animationName, float speed, std::function<void()> done);

    int _sortingOrder = 0;
    bool _isModal = false;
};

} // namespace Quarvin::Gui
