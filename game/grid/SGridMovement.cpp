/*
 * Turns touch starts, holds and ends into moves and merges of tanks between cells. OnPick records
 * the tank and its cell, OnDrag moves it, and OnDrop casts a ray and hands the cell it finds to
 * DropOnCell, which chooses one outcome. Outcomes that change the grid write the cells' Level,
 * type and spawn context; the subscriber to Level then builds or destroys the tanks. inputTaps,
 * tapSelf and wasDragging carry state from one touch to the next. Apart from touches, a per-frame
 * check after each level load holds back unit loading until the grid is complete.
 */
#include "game/grid/SGridMovement.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MWorld.h"
#include "app/AppManagers/Vibrations.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/rx/Observable.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"
#include "game/grid/MGridHelper.h"
#include "game/grid/MSaveLoad.h"

#include <algorithm>

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SGridMovement);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using Components::CCell;
using Components::CItem;
using Components::CTank;
using Ostrand::_Scripts::_Managers::MGridHelper;
using Ostrand::DataContainers::ESide;
using Ostrand::DataContainers::ESpawnContext;
using Ostrand::DataContainers::ETankType;
using Selvane::Common::ManagersCore::Managers;

namespace {
constexpr float HighlightRayLength = 10;
constexpr float DropRayLength = 20;
constexpr float DropRayLift = 0.1f; // the drop ray of a dragged tank starts this far above it

// The text has to begin with the bracket that closes the colour tag opened here, and to end with
// the closing tag.
void Line(const std::string& colour, const char* text) {
    Engine::Debug::Log("<color=#" + colour + text);
}
// Below the first bound gives the first, above the second the second (in that order of tests).
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
int CellMask() {
    return Engine::LayerMask::GetMask({"cell"});
}
} // namespace

// The two subscribing calls come last because their handlers use the input, world and grid
// references filled above them.
Engine::Task<> SGridMovement::OnSystemEnable() {
    _mainCamera = Engine::Camera::main();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _data = co_await Managers::ResolveAsync<MData>();
    _world = co_await Managers::ResolveAsync<MWorld>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _core = (co_await Managers::ResolveAsync<MConfig>())->Core();
    _mSaveLoad = co_await Managers::ResolveAsync<MSaveLoad>();
    _itemVisualConfig = (co_await Managers::ResolveAsync<MConfig>())->ItemVisualConfig();
    gh = co_await Managers::ResolveAsync<MGridHelper>();
    _game = co_await Managers::ResolveAsync<MGame>();
    HandleDragInput();
    LoadUnitsSub();
}

void SGridMovement::OnSystemDisable() {
    acDsp.Dispose();
}

// ---- Rounds and level loads

void SGridMovement::OnComponentRegistered(CCell& cell) {
    // The current level has to be set before its cells register, since its player is read at once.
    lvl = _world->CurrentLevel.Value();
    player = lvl->player;
    _game->OnRoundStarted.Subscribe([this] { SetInputState(true); }).AddTo(cell.LifetimeDisposables);
    const Engine::Ref<CCell> target(&cell);
    _game->GameplayEnded.First()
        .Subscribe([this, target](bool) {
            if (target) EndOfRound(*target);
        })
        .AddTo(cell.LifetimeDisposables);
    // This subscription ends with the player and not with the cell, so the cell may be gone when
    // the player dies; the captured reference is tested before it is used.
    player->Die
        .Subscribe([this, target] {
            if (target) EndOfRound(*target);
        })
        .AddTo(player->LifetimeDisposables);
}

// A tank in the finger goes home and the finger no longer moves tanks.
void SGridMovement::EndOfRound(CCell& cell) {
    // Each registered cell subscribes on its own, so one result runs this once per cell. The
    // repeats put the same tank into the same container and leave the same state behind.
    ItemReturn(&cell);
    SetInputState(false);
    Reset();
}

void SGridMovement::SetInputState(bool state) {
    _input->IsEnabled.Value(state);
}

void SGridMovement::LoadUnitsSub() {
    _world->LevelLoaded.Where([](bool loaded) { return loaded; })
        .Subscribe([this](bool) {
            // A new load first ends the wait of the load before, so two waits never run side by
            // side.
            acDsp.Dispose();
            _reportedPartialGrid = false;
            // lvl is filled when a cell registers, so the count test also keeps the check from
            // reading it before the first cell has arrived.
            acDsp = Engine::Observable<>::EveryUpdate()
                        .Where([this](const Engine::Unit&) { return AffectedComponents().Count() > 0; })
                        .Subscribe([this](const Engine::Unit&) { CheckRegisteredCells(); });
        })
        .AddTo(LifetimeDisposables);
}

// Cells made with the level register together; one that comes later is waited for, so that the
// saved tanks are never placed on half a grid.
void SGridMovement::CheckRegisteredCells() {
    // For a grid of 16 cells, a count of 12 warns once and is tried again on the next frame, 16
    // goes on, and 17 logs an error but still goes on.
    const int registered = AffectedComponents().Count();
    const int expected = static_cast<int>(lvl->grid->cells.size());
    if (registered < expected) {
        if (!_reportedPartialGrid)
            Engine::Debug::LogWarning(Engine::Format(
                "[SGridMovement] {0} of the grid's {1} cells have registered; waiting for the rest",
                registered, expected));
        _reportedPartialGrid = true;
        return;
    }
    if (registered > expected)
        Engine::Debug::LogError(Engine::Format("[SGridMovement] {0} cells registered for a grid of {1}: a "
                                               "cell that was inactive when the level was "
                                               "made has no place in the grid's list",
                                               registered, expected));
    Engine::Debug::Log(Engine::Format("<color=#{0}> Affected.Count {1} </color>", U::C::black, registered));
    lvl->CanLoadUnits.Value(true);
    SetGridClamps();
    // Ends the per-frame wait, so that CanLoadUnits is raised once for a load and not again on the
    // next frame.
    U::Disp::KillAll({acDsp});
}

void SGridMovement::SetGridClamps() {
    // The first cell seeds both corners. Starting from zero would pull the origin into the bounds:
    // cells at x 3, 5 and 7 give 3 to 7 here, not 0 to 7. With no cells the old bounds stay.
    bool first = true;
    for (const Engine::Ref<CCell>& cell : AffectedComponents()) {
        const Engine::Vector3 p = cell->tr->localPosition();
        if (first) {
            _limitationsMin = _limitationsMax = Engine::Vector3(p.x, 0, p.z);
            first = false;
            continue;
        }
        _limitationsMin =
            Engine::Vector3(std::min(_limitationsMin.x, p.x), 0, std::min(_limitationsMin.z, p.z));
        _limitationsMax =
            Engine::Vector3(std::max(_limitationsMax.x, p.x), 0, std::max(_limitationsMax.z, p.z));
    }
}

// ---- Input

void SGridMovement::HandleDragInput() {
    _input->isDragging.Where([](bool dragging) { return dragging; })
        .Subscribe([this](bool) {
            Line(U::C::orange, "> OnStartPosChanged </color>");
            // Only the start of a drag is noted. The flag outlives the drag, so that OnDrop can
            // still tell a drag from a tap; OnPick and Reset clear it.
            wasDragging = true;
        })
        .AddTo(LifetimeDisposables);
    highlightedCell.SkipCurrent()
        .Subscribe([this](const Engine::Ref<CCell>& cell) {
            // Null means that no cell is below the tank; HighLightBottomCell has then already
            // turned the highlights off itself.
            if (!cell) return;
            gh->HighlightCellsOff();
            gh->HighlightCell(*cell, true);
        })
        .AddTo(LifetimeDisposables);
    // A touch that starts while another finger is down picks nothing, so the tank already held
    // stays the chosen one.
    _input->OnInputStart.Where([](const Engine::Vector3&) { return Engine::Input::touchCount() < 2; })
        .Subscribe([this](const Engine::Vector3&) { OnPick(); })
        .AddTo(LifetimeDisposables);
    _input->OnInputHold.Subscribe([this](const Engine::Vector3& q) { OnDrag(q); }).AddTo(LifetimeDisposables);
    _input->OnInputEnd.Subscribe([this](const Engine::Vector3&) { OnDrop(); }).AddTo(LifetimeDisposables);
}

float SGridMovement::ScreenDepth(const Engine::Vector3& world) const {
    return _mainCamera->WorldToScreenPoint(world).z;
}

// inputTaps decides what a touch means. At 0 a tank is picked and the count becomes 1; at 1 the
// touch names a target, a cell or another tank, and the count becomes 2. A count of 2 at the start
// means that the last touch never reached OnDrop; touching a tank then picks it afresh with a
// count of 3.
void SGridMovement::OnPick() {
    Line(U::C::orange, "> OnInputStart </color>");
    Engine::RaycastHit hit;
    // A touch that hits no collider returns before any reset, so a selected tank stays selected.
    if (!Engine::Physics::Raycast(_mainCamera->ScreenPointToRay(Engine::Input::mousePosition()), hit)) return;
    CItem* item = hit.collider->GetComponentInParent<CItem>();
    if (!item && inputTaps == 0) {
        ResetSelected();
        ResetAllHighlights();
        return;
    }
    if (!item) {
        ResetAllHighlights();
        CCell* cell = hit.collider->GetComponentInParent<CCell>();
        // Something that is neither a tank nor a cell was touched: the selection is dropped and
        // the count returns to 0.
        if (!cell) return ResetSelected();
        secondCell.Value(cell);
        wasDragging = false;
        zBeginDragScreen = ScreenDepth(cell->tr->position());
        ++inputTaps;
        return;
    }
    const CTank* tank = item->GetComponent<CTank>();
    if (!tank || tank->side.Value() != ESide::player) return;
    // Only a tank that stands on a cell moves: a chest's tank on its way to the grid does not.
    CCell* cell = item->GetComponentInParent<CCell>();
    if (!tank->IsOnCell() || !cell) return;
    // chosenItem and startCell are left alone here: they still name the first tank, which OnDrop
    // compares with the cell touched now.
    if (inputTaps == 1) {
        secondCell.Value(cell);
        wasDragging = false;
        zBeginDragScreen = ScreenDepth(cell->tr->position());
        ++inputTaps;
        return;
    }
    ++inputTaps;
    tapSelf = false;
    wasDragging = false;
    startCell.Value(cell);
    gh->CanMergeCellsOff();
    gh->CanMergeSameCellsOn(*cell);
    chosenItem = item;
    // The depth at pick time is kept on the item, so that during the whole drag the finger's
    // screen point is turned into a world point at the same distance from the camera.
    item->zBeginDragScreen = ScreenDepth(item->tr->position());
}

void SGridMovement::OnDrag(const Engine::Vector3& q) {
    Line(U::C::orange, "> OnInputHold </color>");
    // Until the input reports a drag the tank stays where it is, so a slightly unsteady tap does
    // not lift it.
    if (!chosenItem || !wasDragging) return;
    Engine::Transform& start = *startCell.Value()->tr;
    const Engine::Transform& root = *lvl->tr;
    // Height, finger point and player position are all taken into the start cell's local space,
    // because they end up together in one local position.
    const float h = start.InverseTransformPoint(root.TransformPoint(start.position())).y + _core->yOffset;
    const bool secondTouch = tapSelf && inputTaps == 2;
    const float d = secondTouch ? zBeginDragScreen : chosenItem->zBeginDragScreen;
    const Engine::Vector3 p = start.InverseTransformPoint(GetWorldPoint(q, d));
    const Engine::Vector3 o = start.InverseTransformPoint(root.TransformPoint(player->tr->position()));
    // The bounds are offsets from the player's position. With o.x at 1 and limits of -2 and 2 the
    // tank stays between -1 and 3, so a finger at 4.5 leaves it at 3.
    const float x = Clamp(p.x, o.x + _limitationsMin.x, o.x + _limitationsMax.x);
    const float z = Clamp(p.z, o.z + _limitationsMin.z, o.z + _limitationsMax.z);
    chosenItem->tr->localPosition(Engine::Vector3(x, h, z));
    if (secondTouch) Line(U::C::blue, "> ---------- OnInputHold tapSelf && inputTaps == 2 </color>");
    HighLightBottomCell();
}

void SGridMovement::HighLightBottomCell() {
    const Engine::Ray ray(chosenItem->tr->position(), -chosenItem->tr->up());
    Engine::RaycastHit hit;
    // The mask limits the ray to the cell layer, so colliders on other layers between the tank and
    // the grid do not count.
    if (Engine::Physics::Raycast(ray, hit, HighlightRayLength, CellMask())) {
        highlightedCell.Value(hit.collider->GetComponent<CCell>());
        return;
    }
    gh->HighlightCellsOff();
    highlightedCell.Value(nullptr);
}

Engine::RaycastHit SGridMovement::SetRaycast(const Engine::Ray& ray) const {
    Engine::RaycastHit hit;
    Engine::Physics::Raycast(ray, hit, DropRayLength, CellMask());
    return hit;
}

Engine::Vector3 SGridMovement::GetWorldPoint(const Engine::Vector3& screenPos, float posZ) const {
    // posZ is a distance from the camera, not a world coordinate. The multiplier then stretches x
    // and z but not y: with 1.2, a point at x 2 becomes 2.4.
    Engine::Vector3 w = _mainCamera->ScreenToWorldPoint(Engine::Vector3(screenPos.x, screenPos.y, posZ));
    w.x *= _core->speedMult;
    w.z *= _core->speedMult;
    return w;
}

void SGridMovement::OnDrop() {
    Line(U::C::orange, "> OnInputEnd </color>");
    if (!chosenItem) return;
    Engine::Ray ray;
    if (tapSelf && inputTaps == 2) {
        Line(U::C::magenta, "> --- Ray tapSelf </color>");
        // On the second touch the chosen tank may still stand on its own cell, where a ray down
        // would find that cell again. The ray through the finger finds the cell that was touched.
        ray = _mainCamera->ScreenPointToRay(Engine::Input::mousePosition());
    } else {
        Line(U::C::magenta, "> --- Ray Down </color>");
        ray = Engine::Ray(chosenItem->tr->position() + Engine::Vector3(0, DropRayLift, 0),
                          -chosenItem->tr->up());
    }
    const Engine::RaycastHit hit = SetRaycast(ray);
    if (!hit.collider) {
        Line(U::C::orange, ">[OnInputEnd] !hit.collider </color>");
        // SendHome has to run before ResetSelected: it needs both chosenItem and startCell, and
        // once they are cleared it would do nothing and leave the tank hanging where it was
        // released.
        SendHome();
        ResetAllHighlights();
        ResetSelected();
        return;
    }
    CCell* end = hit.collider->GetComponent<CCell>();
    if (!end) {
        Line(U::C::blue, "> endCell == null !!! </color>");
        Line(U::C::blue, ">[OnInputEnd] endCell == null </color>");
        // A cell-layer collider that is no cell cancels the pick, and the tank goes home.
        SendHome();
        ResetSelected();
    } else {
        DropOnCell(*end);
    }
    // Outcomes that finish the pick have set the count to 0 by now. Only a selecting tap leaves it
    // at 1, and its highlights and tapSelf must survive until the next touch.
    if (inputTaps != 0) return;
    Line(U::C::yellow, "> OnInputEnd [inputTaps == 0] </color>");
    ResetAllHighlights();
    Reset();
}

// The drop decision over a cell, in order.
void SGridMovement::DropOnCell(CCell& end) {
    CCell* start = startCell.Value().TryGet();
    if (end.Level.Value() == 0 && end.reserved.Value()) {
        // A chest tank is on its way to this cell and would replace whatever stood on it.
        Line(U::C::blue, ">[OnInputEnd] endCell.reserved </color>");
        ItemReturn(&end);
        return ResetSelected();
    }
    if (end.Level.Value() == 0) {
        Line(U::C::blue, ">[OnInputEnd] endCell.Level == 0 </color>");
        ItemToEmpty(end);
        return ResetSelected();
    }
    // An occupied cell that cannot merge sends the tank home. A tap on a tank of the highest level
    // ends here too, since its own cell fails the level test, so such a tank is never selected.
    if (!start || end.type != start->type || end.Level.Value() != start->Level.Value() ||
        gh->IsCellMaxLvl(end)) {
        Line(U::C::blue, ">[OnInputEnd] endCell.type != startCell.type </color>");
        ItemReturn(&end);
        return ResetSelected();
    }
    const bool self = &end == start;
    // Second tap on the selected tank: the tapped cell gains the level and the partner's cell is
    // emptied. Two tanks of level 2 leave one of level 3 on the tapped cell; without a partner
    // nothing changes.
    if (self && inputTaps == 2) {
        if (CCell* farthest = gh->GetNearestCell(end)) {
            Line(U::C::blue, ">[OnInputEnd] got furtherCell  </color>");
            ItemMergedNearest(end, *farthest);
        } else {
            Line(U::C::blue, ">[OnInputEnd] furtherCell == null </color>");
            SendHome();
        }
        return ResetSelected();
    }
    // The tank was dragged and brought back, or an earlier touch lost its end. This has to come
    // before the merge below, which would raise the cell's level and then empty the same cell.
    if (self && (wasDragging || inputTaps > 2)) {
        Line(U::C::blue, ">[OnInputEnd] endCell == startCell && wasDragging </color>");
        SendHome();
        ResetSelected();
        ResetAllHighlights();
        return Reset();
    }
    // Past the tests above the cells match in kind and level and are below the highest level, and
    // a release over the own cell has already been dealt with for counts of 2 and more.
    if (!self || inputTaps > 1) {
        Line(U::C::blue, ">[OnInputEnd] else Merged </color>");
        ItemMerged(end);
        return ResetSelected();
    }
    Line(U::C::blue, ">[OnInputEnd] endCell == startCell </color>");
    // First tap without a drag. The count stays at 1 and chosenItem is kept, which is what makes
    // the next touch a second one.
    SendHome();
    gh->CanMergeSameCellsOn(end);
    gh->SetStateCanMergeCell(end, false);
    gh->SelectCell(end, true);
    tapSelf = true;
}

// ---- Outcomes

void SGridMovement::ItemToEmpty(CCell& endCell) {
    CCell& start = *startCell.Value();
    // The kind is written before the level, because a change of Level makes SMerge build the tank
    // from the cell's type. Both are read from the start cell before ResetCell wipes them.
    endCell.type = start.type;
    endCell.Level.Value(start.Level.Value());
    ResetCell(start);
    Line(U::C::green, "> TO EMPTY! </color>");
    lvl->ItemMoved.Execute(Engine::Ref<CCell>(&endCell));
}

void SGridMovement::ItemMerged(CCell& endCell) {
    endCell.Level.Value(endCell.Level.Value() + 1);
    gh->SetSpawnContext(endCell, ESpawnContext::merged);
    // The dragged tank is still a child of its start cell's container, so setting that cell to
    // level 0 destroys it; the merged tank is a new one on endCell.
    ResetCell(*startCell.Value());
    Line(U::C::green, "> MERGED! </color>");
    lvl->ItemMerged.Execute(Engine::Ref<CCell>(&endCell));
    Vibrations::PlayVibration(Ostrand::Configs::VibrationsTypes::UIButtonClick);
}

void SGridMovement::ItemMergedNearest(CCell& endCell, CCell& nearest) {
    ResetCell(nearest);
    endCell.Level.Value(endCell.Level.Value() + 1);
    gh->SetSpawnContext(endCell, ESpawnContext::merged);
    Line(U::C::green, "> ItemMergedNearest! </color>");
    lvl->ItemMerged.Execute(Engine::Ref<CCell>(&endCell));
    // The second event reports the emptied partner cell, so listeners hear of both cells that
    // changed.
    lvl->ItemMoved.Execute(Engine::Ref<CCell>(&nearest));
    Vibrations::PlayVibration(Ostrand::Configs::VibrationsTypes::UIButtonClick);
}

void SGridMovement::ItemReturn(CCell* endCell) {
    // endCell is only tested for null. The tank goes to startCell's container, whichever cell it
    // was released over.
    if (!endCell || !startCell.Value()) return;
    Line(U::C::orange, "> ITEM RETURN! </color>");
    SendHome();
}

void SGridMovement::ResetCell(CCell& cell) {
    // Level 0 marks a cell as empty and triggers the removal of its tank and its saved entry.
    cell.Level.Value(0);
    cell.type = ETankType::none;
    ResetSpawnContext(cell);
    Engine::Debug::Log("<color=# " + U::C::red + "> ResetCell </color>");
}

void SGridMovement::ResetSpawnContext(CCell& cell) {
    cell.spawnContext = ESpawnContext::none;
    Line(U::C::blue, "> ResetSpawnContext ------ </color>");
}

void SGridMovement::SetPosCurItem(Engine::Transform* tr) {
    if (!chosenItem) return;
    chosenItem->tr->SetParent(tr, true);
    chosenItem->tr->position(tr->position());
}

// The chosen tank back into its own cell's container.
void SGridMovement::SendHome() {
    if (CCell* start = startCell.Value().TryGet()) SetPosCurItem(start->container.Get());
}

// ---- Resets

void SGridMovement::Reset() {
    // Clears the state of the touch but keeps chosenItem and startCell. ResetSelected does the
    // reverse and keeps tapSelf and wasDragging; both set the count to 0, and a full clear needs
    // the two of them.
    highlightedCell.Value(nullptr);
    inputTaps = 0;
    tapSelf = false;
    wasDragging = false;
    zBeginDragScreen = 0;
    Line(U::C::red, "> Reset! </color>");
}

void SGridMovement::ResetSelected() {
    chosenItem = nullptr;
    startCell.Value(nullptr);
    secondCell.Value(nullptr);
    inputTaps = 0;
    Line(U::C::red, "> ResetSelected! </color>");
}

void SGridMovement::ResetAllHighlights() {
    gh->CanMergeCellsOff();
    gh->SelectCellsOff();
    gh->HighlightCellsOff();
}

} // namespace Quarvin::Pavrel::Systems
