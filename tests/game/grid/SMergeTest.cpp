// A cell's Level decides what stands on it: the rebuild of its tank, the saved cell list and the
// listeners that recompute the power and save.
#include "GridFixture.h"

#include "app/Configs/ItemVisualConfig.h"
#include "game/battle/CBattleContainer.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::CellData;
using Quarvin::Ostrand::DataContainers::ESide;

class CellRebuild : public TestSupport::GridTest {
protected:
    void SetUp() override {
        // The empty list is stored before the load so that no start tank is placed. Each test then
        // begins with free cells and an empty saved list.
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        StartGrid();
        LoadLevel();
    }
    // Counts the log lines of all saves so far, those of the setup included, so tests compare it
    // with an earlier reading and not with a fixed number.
    int Saves() const { return log.Count(Engine::LogType::Log, "[MSaveLoad] SAVE"); }
    static CellData Entry(int id, int lvl, ETankType type) {
        CellData c;
        c.id = id;
        c.lvl = lvl;
        c.type = type;
        return c;
    }
    // The template the tank object was copied from, by its name.
    static std::string Made(const CCell& cell) { return cell.item->gameObject().Name(); }
};

TEST_F(CellRebuild, ALevelFromZeroBuildsAPlayerTankFromTheTemplateOfKindAndLevel) {
    CCell& cell = CellAt(6);
    Put(6, ETankType::aoe, 2);
    ASSERT_TRUE(cell.item);
    EXPECT_EQ(Made(cell), "Aoe_2(Clone)");
    EXPECT_EQ(cell.item->tr->parent(), cell.container.Get());
    EXPECT_EQ(cell.item->tr->localPosition(), Engine::Vector3(0));
    EXPECT_EQ(cell.tank, cell.item->GetComponent<Quarvin::Pavrel::Components::CTank>());
    EXPECT_EQ(cell.tank->side.Value(), ESide::player);
    // The link goes both ways: the cell refers to its tank and the tank back to this very cell.
    EXPECT_EQ(cell.tank->cell, &cell);
    EXPECT_EQ(cell.tank->stats.Value().type, ETankType::aoe);
    EXPECT_EQ(cell.tank->stats.Value().lvl, 2);
    EXPECT_TRUE(level->battleContainer->playersList.Contains(cell.tank));
    EXPECT_EQ(data->CellData, std::vector<CellData>{Entry(6, 2, ETankType::aoe)});
    EXPECT_EQ(Stored(), R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":6,"lvl":2,"type":1}]})");
    EXPECT_TRUE(cell.tank->IsOnCell());
}

TEST_F(CellRebuild, AnotherLevelReplacesTheTankAndMovesTheEntryToTheEnd) {
    Put(4, ETankType::ot, 2);
    Put(1, ETankType::ot, 1);
    // Taken before the level changes, because the cell's own references point to the new tank
    // afterwards.
    const Engine::Ref<Quarvin::Pavrel::Components::CItem> old = CellAt(4).item;
    const Engine::Ref<Quarvin::Pavrel::Components::CTank> oldTank = CellAt(4).tank;
    Put(4, ETankType::ot, 3);
    EXPECT_EQ(Made(CellAt(4)), "Ot_3(Clone)");
    // The old tank leaves the battle list at once, while its object lives until the frame ends.
    // Code that runs in between must not count on the object being gone.
    EXPECT_FALSE(level->battleContainer->playersList.Contains(oldTank));
    Frames(1);
    EXPECT_FALSE(old) << "destroyed at the end of the frame";
    // The entry is removed and added again at the back, so cell 4, saved first, now follows cell
    // 1.
    EXPECT_EQ(data->CellData,
              (std::vector<CellData>{Entry(1, 1, ETankType::ot), Entry(4, 3, ETankType::ot)}));
    EXPECT_EQ(level->battleContainer->playersList.Count(), 2);
}

TEST_F(CellRebuild, LevelZeroEmptiesTheCellAndItsEntry) {
    // Ids 0 to 11 are all the cells, so the grid is full and clearing one cell must turn
    // HasFreeCells back on.
    for (int id = 0; id < 12; ++id)
        Put(id, ETankType::ot, 1);
    EXPECT_FALSE(level->HasFreeCells.Value());
    const Engine::Ref<Quarvin::Pavrel::Components::CItem> old = CellAt(3).item;
    CellAt(3).Level.Value(0);
    // The cell drops its references within the assignment. The object itself and its place under
    // the container go only with the next frame.
    EXPECT_FALSE(CellAt(3).item);
    EXPECT_FALSE(CellAt(3).tank);
    EXPECT_TRUE(level->HasFreeCells.Value());
    EXPECT_EQ(data->CellData.size(), 11u);
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(CellAt(3).container->childCount(), 0);
}

TEST_F(CellRebuild, AnUnchangedLevelAndTheLevelAtRegistrationChangeNothing) {
    const int saves = Saves();
    // The cell is at level 0 already, so this assignment notifies nobody. The same holds for the
    // second Put below, which is why two Puts add one save.
    CellAt(2).Level.Value(0);
    EXPECT_EQ(Saves(), saves);
    Put(2, ETankType::ot, 1);
    const Engine::Ref<Quarvin::Pavrel::Components::CItem> first = CellAt(2).item;
    Put(2, ETankType::ot, 1);
    EXPECT_EQ(CellAt(2).item, first);
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(CellRebuild, SpawnedComesFiveFramesLater) {
    Put(0, ETankType::ot, 1);
    int spawned = 0;
    // Subscribing after Put is still in time, since the event waits for the fifth frame.
    CellAt(0).tank->Spawned.Subscribe([&] { ++spawned; });
    Frames(4);
    EXPECT_EQ(spawned, 0);
    Frames(1);
    EXPECT_EQ(spawned, 1);
}

TEST_F(CellRebuild, MergesRecomputeThePowerAndSaveMovesSaveAndPurchasesRecompute) {
    Put(0, ETankType::ot, 2);
    int powers = 0;
    // Without SkipCurrent the present value would be delivered on subscribing and counted as a
    // recompute.
    game->Power.SkipCurrent().Subscribe([&](float) { ++powers; });
    int saves = Saves();
    // The grid itself stays the same between these commands, so the tests count notifications and
    // saves. A merge raises both counts, a move only the saves, a purchase only the powers.
    level->ItemMerged.Execute(&CellAt(0));
    EXPECT_EQ(powers, 1);
    EXPECT_EQ(Saves(), saves + 1);
    level->ItemMoved.Execute(&CellAt(0));
    EXPECT_EQ(powers, 1);
    EXPECT_EQ(Saves(), saves + 2);
    level->ItemBought.Execute(&CellAt(0));
    EXPECT_EQ(powers, 2);
    EXPECT_EQ(Saves(), saves + 2);
    EXPECT_EQ(level->player->splineFollower->spline, level->splineComputer)
        << "the column rides the level's path";
}

} // namespace
