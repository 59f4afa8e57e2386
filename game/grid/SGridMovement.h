#pragma once
// One finger on the merge grid. A touch picks the player tank under it (a camera ray on the
// default layers); moving the finger 10 px drags it above the grid, inside the grid's bounds,
// highlighting the cell below it; releasing it decides by the cell straight below (a ray down on
// the "cell" layer): an empty cell receives the tank, an equal tank (same kind, same level, below
// the kind's highest) merges with it into the next level, anything else sends it home. A tap
// without a drag selects the tank; the next touch then moves or merges it onto the cell touched,
// and a second tap on the selected tank merges it with the equal tank farthest from it.
// Touch input is on from each round's start to its first result or the column's death. After each
// level load the system raises CLevelData::CanLoadUnits once every cell of the grid has registered
// and takes the drag bounds from the cells then.
// A release over the picked tank's own cell never merges the tank with itself, however many
// touches went by: a touch whose end was lost (over the interface) cannot empty its own cell. An
// empty cell that a chest tank is flying to takes no tank: the chest tank would replace it.
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/grid/CCell.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Pavrel::Systems {

class SGridMovement final : public Tarnix::Core::OnComponentSystem<Components::CCell> {
    ENGINE_TYPE(SGridMovement, Tarnix::Core::OnComponentSystem<Components::CCell>)
public:
    SGridMovement() = default;

    Engine::Vector3 _limitationsMin{0};        // (smallest local x of the cells, 0, smallest local z)
    Engine::Vector3 _limitationsMax{0};        // (largest local x, 0, largest local z)
    Engine::Ref<Components::CItem> chosenItem; // the picked tank's item
    Engine::ReactiveProperty<Engine::Ref<Components::CCell>> startCell;  // the picked tank's cell
    Engine::ReactiveProperty<Engine::Ref<Components::CCell>> secondCell; // touched after a selecting tap
    int inputTaps = 0;    // 0 idle, 1 a tank picked or selected, 2 the second touch
    bool tapSelf = false; // the picked tank was tapped without a drag and is selected

protected:
    Engine::Task<> OnSystemEnable() override;
    // Ends the wait of the current level load with the system.
    void OnSystemDisable() override;
    void OnComponentRegistered(Components::CCell& cell) override;

private:
    void HandleDragInput();
    void OnPick();
    void OnDrag(const Engine::Vector3& q);
    void OnDrop();
    void DropOnCell(Components::CCell& end);
    void HighLightBottomCell();
    // The first "cell"-layer collider within 20 units.
    Engine::RaycastHit SetRaycast(const Engine::Ray& ray) const;
    Engine::Vector3 GetWorldPoint(const Engine::Vector3& screenPos, float posZ) const;
    float ScreenDepth(const Engine::Vector3& world) const;
    void SetGridClamps();
    void SetInputState(bool state);
    void LoadUnitsSub();
    void CheckRegisteredCells();
    void EndOfRound(Components::CCell& cell);

    // ---- Outcomes
    void ItemToEmpty(Components::CCell& endCell);
    void ItemMerged(Components::CCell& endCell);
    void ItemMergedNearest(Components::CCell& endCell, Components::CCell& nearest);
    void ItemReturn(Components::CCell* endCell);
    void ResetCell(Components::CCell& cell);
    void ResetSpawnContext(Components::CCell& cell);
    void SetPosCurItem(Engine::Transform* tr);
    void SendHome();

    // ---- Resets
    void Reset();
    void ResetSelected();
    void ResetAllHighlights();

    Engine::Ref<Ostrand::AppManagers::MWorld> _world;
    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::Configs::CoreConfig> _core;
    Engine::Ref<Ostrand::ItemVisualConfig> _itemVisualConfig;
    Engine::Ref<Ostrand::AppManagers::MGame> _game;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::AppManagers::MSaveLoad> _mSaveLoad;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Components::CCell> _lastChosen;
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gh;
    Engine::ReactiveProperty<Engine::Ref<Components::CCell>> highlightedCell;
    bool wasDragging = false;
    float zBeginDragScreen = 0; // screen depth of the cell the second touch touched
    Engine::Disposable acDsp;   // the wait of the current level load
    bool _reportedPartialGrid = false;
};

} // namespace Quarvin::Pavrel::Systems
