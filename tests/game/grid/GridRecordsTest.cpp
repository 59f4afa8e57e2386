// What the grid and tank records find for themselves when they are created.
#include "game/RecordFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CTank.h"
#include "game/grid/CTankLevel.h"
#include "game/grid/CTutorial.h"
#include "game/grid/CUiBuyBtn.h"
#include "ui/CTankLevelView.h"
#include "ui/GameScreen.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::DataContainers::ESpawnContext;
using Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::EUnitType;

// Each test builds a small hierarchy, sets what the records need beforehand, calls Bring and then
// reads the references and defaults they hold. Nothing here starts a system, so the values come
// from the records alone.
class GridRecords : public TestSupport::RecordTest {};

// The order is depth first: B sits one level deeper under Row, yet comes between A and C. A cell's
// id equals its index in the list.
TEST_F(GridRecords, TheGridNumbersItsActiveCellsInHierarchyOrder) {
    Engine::GameObject* grid = Object("Grid");
    grid->AddComponent<CBattleGrid>();
    CCell* first = Object("A", grid)->AddComponent<CCell>();
    Engine::GameObject* row = Object("Row", grid);
    CCell* second = Object("B", row)->AddComponent<CCell>();
    Engine::GameObject* off = Object("Off", grid);
    off->SetActive(false);
    CCell* inactive = off->AddComponent<CCell>();
    CCell* third = Object("C", grid)->AddComponent<CCell>();
    // A value the numbering could not give with so few cells, so an overwritten id would show.
    inactive->id = 7;
    Bring(grid);
    const auto& cells = grid->GetComponent<CBattleGrid>()->cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], first);
    EXPECT_EQ(cells[1], second);
    EXPECT_EQ(cells[2], third);
    // The inactive cell before C uses up no number: A is 0, B is 1 and C is 2.
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(inactive->id, 7); // not listed, so never numbered
}

// Level 0 is what marks a cell as empty. The kind is ot even then, so it does not tell whether a
// tank stands there.
TEST_F(GridRecords, AFreshCellIsAnEmptyOtCell) {
    Engine::GameObject* go = Object("Cell");
    CCell* cell = go->AddComponent<CCell>();
    Bring(go);
    EXPECT_EQ(cell->type, ETankType::ot);
    EXPECT_EQ(cell->Level.Value(), 0);
    EXPECT_EQ(cell->spawnContext, ESpawnContext::none);
    EXPECT_FALSE(cell->reserved.Value());
    EXPECT_EQ(cell->tr, &go->transform());
}

TEST_F(GridRecords, ATankFindsItsPartsAndTheDebrisBelowItsParent) {
    Engine::GameObject* root = Object("Tank");
    CTank* tank = root->AddComponent<CTank>();
    Engine::GameObject* debris = Object("Debris", root);
    debris->AddComponent<Engine::Rigidbody>(); // the parent's own body is not a part
    Engine::Rigidbody* left = Object("Left", debris)->AddComponent<Engine::Rigidbody>();
    Engine::GameObject* hidden = Object("Hidden", debris);
    // Unlike the grid's search for cells, the search for debris also takes bodies on inactive
    // objects.
    hidden->SetActive(false);
    Engine::Rigidbody* right = hidden->AddComponent<Engine::Rigidbody>();
    Engine::GameObject* badge = Object("Level", root);
    CTankLevel* level = badge->AddComponent<CTankLevel>();
    CTankLevelView* label = Object("Label", badge)->AddComponent<CTankLevelView>();
    // Set before Bring, because the search for parts begins at this transform. A tank without it
    // simply gets an empty list, as the next test shows.
    tank->explodePartsTr = &debris->transform();
    Bring(root);
    ASSERT_EQ(tank->explodePartsRbs.size(), 2u);
    EXPECT_EQ(tank->explodePartsRbs[0], left);
    EXPECT_EQ(tank->explodePartsRbs[1], right);
    EXPECT_EQ(tank->level, level);
    EXPECT_EQ(level->levelView, label);
    // The links run both ways: the tank knows its level record, that knows its label, and the
    // label knows the tank.
    EXPECT_EQ(label->tank, tank);
}

TEST_F(GridRecords, ATankIsOnACellOnlyWhileTheCellExistsAndABossOnlyByItsType) {
    Engine::GameObject* root = Object("Tank");
    CTank* tank = root->AddComponent<CTank>();
    Bring(root);
    EXPECT_TRUE(tank->explodePartsRbs.empty());
    EXPECT_FALSE(tank->IsOnCell());
    Engine::GameObject* cellObject = Object("Cell");
    tank->cell = cellObject->AddComponent<CCell>();
    EXPECT_TRUE(tank->IsOnCell());
    // The test does not clear tank->cell. The reference itself notices that the object is gone, so
    // IsOnCell turns false.
    Engine::Object::DestroyImmediate(cellObject);
    EXPECT_FALSE(tank->IsOnCell());
    // The first entry spells out the pair type, and the plain braces after it are converted to
    // that type.
    for (auto [type, boss] :
         {std::pair{EUnitType::none, false}, {EUnitType::Normal, false}, {EUnitType::Boss, true}}) {
        tank->unitType.Value(type);
        EXPECT_EQ(tank->IsBoss(), boss);
    }
}

TEST_F(GridRecords, TheTutorialFindsTheScreenAroundItAndIsReadyBeforeItRegisters) {
    Engine::GameObject* screen = Object("GameScreen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Quarvin::Ostrand::Gui::GameScreen>();
    // The panel has a RectTransform of its own, so taking the nearest one above would give the
    // wrong parent. The tutorial must reach the object that carries the GameScreen.
    Engine::GameObject* panel = Object("Panel", screen);
    panel->AddComponent<Engine::RectTransform>();
    Engine::GameObject* go = Object("Tutorial", panel);
    go->AddComponent<Engine::RectTransform>();
    CTutorial* tutorial = go->AddComponent<CTutorial>();
    Bring(screen);
    EXPECT_EQ(tutorial->parent, screen->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(tutorial->Entity(), nullptr) << "not started, so no system has seen it";
    int raised = 0;
    // The subscriptions are handed to roundDisp before the tutorial has started. If it were
    // already disposed it would drop them, and the count below would fall short of 5.
    for (Engine::ReactiveCommand<>* command : {&tutorial->ConditionCompleted, &tutorial->State1,
                                               &tutorial->State2, &tutorial->State3, &tutorial->State4})
        command->Subscribe([&] { ++raised; }).AddTo(tutorial->roundDisp);
    for (Engine::ReactiveCommand<>* command : {&tutorial->ConditionCompleted, &tutorial->State1,
                                               &tutorial->State2, &tutorial->State3, &tutorial->State4})
        command->Execute();
    EXPECT_EQ(raised, 5) << "roundDisp is live and holds them";
    // Raising a command does not use up its subscription, so all five are still held.
    EXPECT_EQ(tutorial->roundDisp.Count(), 5);
}

TEST_F(GridRecords, ATutorialOutsideAnyScreenHasNoParentAndABuyButtonStartsColored) {
    Engine::GameObject* go = Object("Tutorial");
    CTutorial* tutorial = go->AddComponent<CTutorial>();
    CUiBuyBtn* button = go->AddComponent<CUiBuyBtn>();
    Bring(go);
    // With no GameScreen above it the search ends in an empty reference, not in an exception.
    EXPECT_FALSE(tutorial->parent);
    // The state before any system has compared money with the price.
    EXPECT_EQ(button->state.Value(), Quarvin::Ostrand::DataContainers::EUpgradeBtnState::colored);
    // The class can be looked up by its short name, and the lookup returns the same type object,
    // not a copy.
    EXPECT_EQ(Engine::Types::Find("CUiBuyBtn"), &CUiBuyBtn::StaticType());
}

} // namespace
