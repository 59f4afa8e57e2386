/*
 * Drives a guided sequence from saved data: registering a record hooks it to level loads, round
 * ends and Fight presses, and SetUpStep turns the saved step and flag into one of the State
 * methods. Each of those executes the record's matching command and places a finger through
 * ActivateBuyFinger; the later steps then react to purchases and merges on the level. RoundEnd
 * advances the step, and the Fight handler sets the flag. The level is one field shared by all
 * records and replaced at each registration. Callbacks hold a Ref to the record and test it before
 * use.
 */
#include "game/grid/STutorial.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/EconomyConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/grid/CCell.h"
#include "game/grid/CUiBuyBtn.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "gui/MGui.h"
#include "ui/GameScreen.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::STutorial);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using Selvane::Common::ManagersCore::Managers;

namespace {
void Trace(const char* where, const std::string& what) {
    Engine::Debug::Log(Engine::Format("<b><color=#b5f719>[{0}]</color></b> {1}", where, what));
}
} // namespace

// The other methods dereference these managers without a check, so a record may register only
// after this task has finished.
Engine::Task<> STutorial::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<MData>();
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _mGui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _nEconomy = (co_await Managers::ResolveAsync<MConfig>())->Economy();
    economyHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MEconomyHelper>();
    gridHelper = co_await Managers::ResolveAsync<Ostrand::_Scripts::_Managers::MGridHelper>();
}

// Takes the current level into the shared fields, then attaches the record's handlers. A missing
// level is tolerated here: grid and player become null, and the step methods test lvl before
// subscribing to it.
void STutorial::OnComponentRegistered(CTutorial& t) {
    lvl = _mWorld->CurrentLevel.Value();
    grid = lvl ? lvl->grid : nullptr;
    player = lvl ? lvl->player : nullptr;
    const Engine::Ref<CTutorial> record(&t);
    // Until the first round end every level-loaded value sets the step up; roundDisp is disposed
    // then, so a later registration sets it up once, with the value it finds.
    t.roundDisp.Add(_mWorld->LevelLoaded.Subscribe([this, record](bool) {
        if (record) SetUpStep(*record);
    }));
    _mGame->OnRoundFinished
        .Subscribe([this, record](bool) {
            if (record) RoundEnd(*record);
        })
        .AddTo(t.LifetimeDisposables);
    // Pressing Fight hides both fingers and sets the flag, so the next SetUpStep in this step
    // takes the short path that offers only Fight.
    _mGame->FightClicked
        .Subscribe([this, record] {
            if (!record) return;
            ResetBuyFinger(*record);
            ResetMergeFinger(*record);
            StateConditionComplete(true);
        })
        .AddTo(t.LifetimeDisposables);
}

// The glide loops without end and is not among the record's lifetime disposables, so it has to be
// killed by hand when the record goes.
void STutorial::OnComponentUnregistered(CTutorial& t) {
    t.mergeFingerHint.Kill();
}

// Chooses what to show, in order of priority: nothing for step 3, the Fight finger if the flag is
// set, otherwise the state of the step. Both showing paths are delayed, so nothing appears inside
// the call itself.
void STutorial::SetUpStep(CTutorial& t) {
    if (_data->Titorial.Value() == 3) {
        Trace("_data.Titorial", "return");
        return;
    }
    const Engine::Ref<CTutorial> record(&t);
    if (_data->IsConditionCompleted.Value()) {
        // This delayed call is not tied to the record's lifetime, so the test of the Ref inside is
        // what stops it from touching a destroyed record. It runs on real time.
        Engine::Tweens::DelayedCall(
            0.1f,
            [this, record] {
                if (record) StateConditionCompleted(*record);
            },
            Engine::TimeBase::Real);
        Trace("if _data.IsConditionCompleted.Value", "return");
        return;
    }
    Engine::Observable<Engine::Unit>::Timer(0.01)
        .Subscribe([this, record](Engine::Unit) {
            if (!record) return;
            Trace("Observable.Timer switch _data.Titorial.Value", "return");
            // The step is read when the timer fires, not when it was set, so a change in between
            // is respected. A value outside 0 to 2 throws from the timer callback.
            switch (const int step = _data->Titorial.Value()) {
            case 0:
                State1Condition(*record);
                return;
            case 1:
                State2Condition(*record);
                return;
            case 2:
                State3Condition(*record);
                return;
            default:
                throw Engine::ArgumentOutOfRangeException(Engine::Format(
                    "Specified argument was out of the range of valid values. (Parameter 'Titorial')\n"
                    "Actual value was {0}.",
                    step));
            }
        })
        .AddTo(t.LifetimeDisposables);
    Trace("STutorial", "LevelLoaded");
}

void STutorial::StateConditionCompleted(CTutorial& t) {
    t.ConditionCompleted.Execute();
    ActivateBuyFinger(t, EBtnType::fight);
}

void STutorial::State1Condition(CTutorial& t) {
    t.State1.Execute();
    ActivateBuyFinger(t, EBtnType::fight);
}

void STutorial::State2Condition(CTutorial& t) {
    t.State2.Execute();
    ActivateBuyFinger(t, EBtnType::aoe);
    const Engine::Ref<CTutorial> record(&t);
    // Without a level the aoe finger still shows, but no purchase can move it on to Fight.
    if (!lvl) return;
    lvl->ItemBought
        .Subscribe([this, record](const auto&) {
            if (record) ActivateBuyFinger(*record, EBtnType::fight);
        })
        .AddTo(t.LifetimeDisposables);
}

// Works in three stages: the first purchase replaces the ot finger with the glide, each later move
// of an item aims the glide again from the cell it reports, and a merge ends the glide and points
// to Fight.
void STutorial::State3Condition(CTutorial& t) {
    Trace("State3Condition", "SUBSCRIBE________________");
    t.State3.Execute();
    ActivateBuyFinger(t, EBtnType::ot);
    if (!lvl) return;
    const Engine::Ref<CTutorial> record(&t);
    // A copy of the level is captured so that the nested move subscription goes to the level that
    // reported the purchase, even if a later registration has replaced the field.
    const Engine::Ref<Ostrand::DataContainers::CLevelData> level = lvl;
    lvl->ItemBought.AsObservable()
        .First()
        .Subscribe([this, record, level](const Engine::Ref<Components::CCell>& cell) {
            Trace("_______________UnitBought", "+");
            if (!record || !cell || !level) return;
            ResetBuyFinger(*record);
            MergeFingerAdjustPosition(*cell, *record);
            // The next merge ends this one; an earlier one is ended first so no stale glide survives.
            record->meleeItemMovedDisp.Dispose();
            record->meleeItemMovedDisp =
                level->ItemMoved.Subscribe([this, record](const Engine::Ref<Components::CCell>& moved) {
                    if (!record || !moved) return;
                    ResetBuyFinger(*record);
                    MergeFingerAdjustPosition(*moved, *record);
                });
        })
        .AddTo(LifetimeDisposables);
    lvl->ItemMerged
        .Subscribe([this, record](const auto&) {
            if (!record) return;
            ResetMergeFinger(*record);
            ActivateBuyFinger(*record, EBtnType::fight);
            // Dropping the move subscription keeps later moves from bringing the merge finger back
            // once a merge has been made.
            record->meleeItemMovedDisp.Dispose();
        })
        .AddTo(t.LifetimeDisposables);
}

// The reset must come first: SetBuyFinger overwrites the tween handle, and an endless pulse whose
// handle is lost could no longer be killed by ResetBuyFinger.
void STutorial::ActivateBuyFinger(CTutorial& t, EBtnType type) {
    ResetBuyFinger(t);
    SetBuyFinger(t, type);
}

void STutorial::SetBuyFinger(CTutorial& t, EBtnType type) {
    if (!t._buyFinger) return;
    const Engine::Vector3 position = GetBtnPos(type);
    t._buyFinger->gameObject().SetActive(true);
    Engine::Transform* holder = t._buyFinger->parent();
    Engine::Transform* space = holder ? holder->parent() : nullptr;
    // The offset is added before the conversion into the space of the finger's grandparent. A
    // button at (200, 100, 0) gives (240, 100, 0); with no grandparent the anchored position is
    // then (240, 100).
    const Engine::Vector3 at = position + Engine::Vector3(40, 0, 0);
    const Engine::Vector3 local = space ? space->InverseTransformPoint(at) : at;
    t._buyFinger->anchoredPosition(Engine::Vector2(local.x, local.y));
    t.buyFingerTween = Engine::Tweens::Scale(*t._buyFinger, 0.9f, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo);
}

void STutorial::ResetBuyFinger(CTutorial& t) {
    t.buyFingerTween.Kill();
    if (!t._buyFinger) return;
    // The pulse can be killed anywhere between full size and 0.9, so a tween of zero length
    // restores the scale for the next showing.
    Engine::Tweens::Scale(*t._buyFinger, 1.0f, 0);
    t._buyFinger->gameObject().SetActive(false);
}

void STutorial::ResetMergeFinger(CTutorial& t) {
    t.mergeFingerHint.Kill();
    if (!t._mergeFinger) return;
    Engine::Tweens::Scale(*t._mergeFinger, 1.0f, 0);
    t._mergeFinger->gameObject().SetActive(false);
}

// Puts the finger on the given cell, then starts an endless one-second glide to the first other
// cell that GetOt lists. The finger is switched on before the container is tested, so with a
// hidden container it is active but keeps its old position and any running glide.
void STutorial::MergeFingerAdjustPosition(Components::CCell& lastCellTr, CTutorial& t) {
    if (!t._mergeFinger || !t.parent) return;
    t._mergeFinger->gameObject().SetActive(true);
    if (!t._fingersContainer || !t._fingersContainer->activeSelf()) return;
    if (t.mergeFingerHint.IsActive()) {
        t.mergeFingerHint.Pause();
        t.mergeFingerHint.Kill();
    }
    // Converts a cell's place in two stages, from world to screen and from screen to the parent's
    // rectangle, because the finger is anchored in that rectangle while the cells stand in the
    // world.
    const auto local = [&](const Components::CCell& cell) {
        const Engine::Vector3 screen = GetWorldPoint(cell.transform().position());
        Engine::Vector2 point(0, 0);
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *t.parent, Engine::Vector2(screen.x, screen.y), nullptr, point);
        return point;
    };
    const Engine::Vector2 start = local(lastCellTr);
    t._mergeFinger->anchoredPosition(start);
    for (const auto& cell : gridHelper->GetOt()) {
        // The cell is recognised by address, so another cell with the same kind and level still
        // counts as a target. Only the first match is used, which makes the order of the list
        // decide the target.
        if (!cell || cell.TryGet() == &lastCellTr) continue;
        t.mergeFingerHint = Engine::Tweens::AnchorPos(*t._mergeFinger, local(*cell), 1)
                                .SetLoops(-1, Engine::LoopType::Restart);
        return;
    }
    // No other ot cell to merge with: the finger rests on the bought tank.
}

Engine::Vector3 STutorial::GetBtnPos(EBtnType type) const {
    Engine::Debug::Log(Engine::Format("<color=#{0}> GetBtnPos EBtnType {1} </color>", U::C::magenta,
                                      static_cast<int>(type)));
    const auto* screen = _mGui->GuiManager.Value()->TryGet<Ostrand::Gui::GameScreen>();
    // A closed screen or an empty button reference gives zero rather than an error; SetBuyFinger
    // then works from (40, 0, 0).
    if (!screen) return Engine::Vector3(0, 0, 0);
    switch (type) {
    case EBtnType::ot:
        return screen->ot ? screen->ot->transform().position() : Engine::Vector3(0, 0, 0);
    case EBtnType::aoe:
        return screen->aoe ? screen->aoe->transform().position() : Engine::Vector3(0, 0, 0);
    case EBtnType::fight:
        return screen->fight ? screen->fight->transform().position() : Engine::Vector3(0, 0, 0);
    default:
        return Engine::Vector3(0, 0, 0);
    }
}

// Projects a world position to screen coordinates; with no main camera the input comes back
// unchanged.
Engine::Vector3 STutorial::GetWorldPoint(const Engine::Vector3& screenPos) const {
    const Engine::Camera* camera = _camera->MainCamera();
    return camera ? camera->WorldToScreenPoint(screenPos) : screenPos;
}

// The step is written before the flag is cleared, so anything that reacts to the step change can
// still see the old flag.
void STutorial::TutorialStateInc() {
    _data->Titorial.Value(_data->Titorial.Value() + 1);
    StateConditionComplete(false);
    Trace("TutorialStateInc", "+");
}

void STutorial::StateConditionComplete(bool state) {
    _data->IsConditionCompleted.Value(state);
    Trace("StateConditionComplete", "+");
}

Engine::Vector3 STutorial::GetRangeBtnPos() const {
    return GetBtnPos(EBtnType::aoe);
}

bool STutorial::IsLvlEquals(int val) const {
    return val == _data->Level.Value();
}

// Ends the glide where it stands and leaves the finger visible. The tween is killed, so it cannot
// be resumed; MergeFingerAdjustPosition starts a new one.
void STutorial::PauseMergeFingerPosition(CTutorial& t) {
    if (!t._fingersContainer || !t._fingersContainer->activeSelf() || !t.mergeFingerHint.IsActive()) return;
    t.mergeFingerHint.Pause();
    t.mergeFingerHint.Kill();
}

void STutorial::RoundEnd(CTutorial& t) {
    // Each test rereads the step, so an advance is visible to the tests below it. At step 1 with a
    // win streak of 1 the step becomes 2, and the last test then fails because it needs a streak
    // of 2. The streaks are compared for equality: at step 2 a streak of 3 advances nothing.
    if (_data->Titorial.Value() == 0 && _data->LooseStreak.Value() == 1) TutorialStateInc();
    if (_data->Titorial.Value() == 1 && _data->WinStreak.Value() == 1) TutorialStateInc();
    if (_data->Titorial.Value() == 2 && _data->WinStreak.Value() == 2) TutorialStateInc();
    Trace("OnRoundFinished Tutorial",
          Engine::Format("{0} {1}", _data->Titorial.Value(), _data->LooseStreak.Value()));
    t.roundDisp.Dispose();
}

} // namespace Quarvin::Pavrel::Systems
