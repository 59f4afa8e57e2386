// The grid's questions and shared writes, and the player tanks' stats and paint.
#include "GridFixture.h"

#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "engine/core/Exceptions.h"
#include "game/grid/CTank.h"
#include "game/grid/CTankRenderColor.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::TypeLvl;

class GridQueries : public TestSupport::GridTest {
protected:
    // The level is left to each test, because the cell layout differs from one to the next.
    void SetUp() override {
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        StartGrid();
    }
    // Keeps the order of the list, so comparing the result checks sorting as well as membership.
    std::vector<int> Ids(const MGridHelper::CellList& cells) const {
        std::vector<int> ids;
        for (const auto& cell : cells)
            ids.push_back(cell->id);
        return ids;
    }
    TypeLvl Kind(ETankType type, int lvl) const {
        TypeLvl tl;
        tl.type = type;
        tl.lvl = lvl;
        return tl;
    }
};

// A partner needs the same kind and the same level. Cell 1 has the level of cell 0 but another
// kind, cell 2 the kind but another level, and only cell 3 has both. Cell 2 finds nobody because
// no other tank is at level 3.
TEST_F(GridQueries, EqualTanksBelowTheHighestLevelAreMergePartners) {
    LoadLevel(std::vector<Engine::Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The length of the template list is the highest level of the kind, so with five entries
    // levels 2 and 3 can still merge.
    config->ItemVisualConfig()->otItems.resize(5);
    Put(0, ETankType::ot, 2);
    Put(1, ETankType::aoe, 2);
    Put(2, ETankType::ot, 3);
    Put(3, ETankType::ot, 2);
    EXPECT_EQ(Ids(gridHelper->GetSameCells(CellAt(0))), std::vector<int>{3});
    EXPECT_TRUE(gridHelper->GetSameCells(CellAt(2)).empty());
    // Cell 3 still equals cell 0. With two templates level 2 becomes the highest, and that alone
    // empties the result.
    config->ItemVisualConfig()->otItems.resize(2);
    EXPECT_TRUE(gridHelper->GetSameCells(CellAt(0)).empty()) << "cell 0 is at the highest level of two";
    EXPECT_TRUE(gridHelper->IsCellMaxLvl(CellAt(0)));
    EXPECT_TRUE(log.Contains("<color=#adadad> isCellMaxLvl: True </color>"));
}

// GetNearestCell returns the farthest equal tank, whatever its name says. From cell 0 the cells 1,
// 3 and 4 lie 3 away and cell 2 lies 1 away. The test then takes candidates out one after another
// by changing their level or kind, until none is left and the result is null.
TEST_F(GridQueries, TheDoubleTapPartnerIsTheFarthestAndTheLaterOnATie) {
    LoadLevel(std::vector<Engine::Vector3>{{0, 0, 0}, {0, 0, 3}, {0, 0, 1}, {3, 0, 0}, {0, 0, -3}});
    for (int id : {0, 1, 2, 3, 4})
        Put(id, ETankType::ot, 1);
    EXPECT_EQ(gridHelper->GetNearestCell(CellAt(0))->id, 4) << "1, 3 and 4 are all 3 away; 4 comes last";
    // Level 2 takes cells 4 and 3 out of the choice. Of the rest, cell 1 at distance 3 beats cell
    // 2 at distance 1.
    Put(4, ETankType::ot, 2);
    Put(3, ETankType::ot, 2);
    EXPECT_EQ(gridHelper->GetNearestCell(CellAt(0))->id, 1);
    Put(1, ETankType::aoe, 1);
    EXPECT_EQ(gridHelper->GetNearestCell(CellAt(0))->id, 2)
        << "the nearer one only when no farther one is equal";
    Put(2, ETankType::ot, 3);
    EXPECT_EQ(gridHelper->GetNearestCell(CellAt(0)), nullptr);
}

// Cells 0 and 2 are taken, so cell 1 is the single candidate and the random pick has a predictable
// result. A caller that must respect reservations cannot rely on GetFreeCells or GetRndFreeCell
// alone, as both still offer the reserved cell.
TEST_F(GridQueries, AReservedCellIsNotFreeForTheFlagButStillForTheRandomPick) {
    LoadLevel(Cells(1));
    Put(0, ETankType::ot, 1);
    Put(2, ETankType::ot, 1);
    EXPECT_TRUE(level->HasFreeCells.Value());
    CellAt(1).reserved.Value(true);
    // Recomputes the flag with the reservation in place; HasFreeCells leaves reserved cells out,
    // while the list of free cells keeps them.
    gridHelper->UpdateFreeCells();
    EXPECT_FALSE(level->HasFreeCells.Value());
    EXPECT_EQ(Ids(gridHelper->GetFreeCells()), std::vector<int>{1});
    EXPECT_EQ(gridHelper->GetRndFreeCell(), &CellAt(1));
    EXPECT_EQ(gridHelper->FindReservedCell(), &CellAt(1));
    Put(1, ETankType::ot, 1);
    // With the last cell filled the pick throws instead of returning null, so a caller has to know
    // beforehand that a cell is free.
    EXPECT_THROW(gridHelper->GetRndFreeCell(), Engine::ArgumentOutOfRangeException);
}

TEST_F(GridQueries, AnEmptyGridHasNoPowerButStillTellsItsListeners) {
    LoadLevel(Cells(1));
    int heard = 0;
    // A value other than 0, so that the 0 read later must have been written by CalcPower.
    game->Power.Value(4);
    // SkipCurrent drops the value handed over on subscribing. The count therefore covers the two
    // calls alone: 4 to 0, then 0 to 0.
    game->Power.SkipCurrent().Subscribe([&](float) { ++heard; });
    gridHelper->CalcPower();
    gridHelper->CalcPower();
    EXPECT_EQ(game->Power.Value(), 0.0f);
    EXPECT_EQ(heard, 2) << "notified although unchanged";
    EXPECT_EQ(gridHelper->CalcHpSum(), 0.0f);
    EXPECT_TRUE(gridHelper->GetActiveCells().empty());
    EXPECT_EQ(Ids(gridHelper->GetOt()), (std::vector<int>{0, 1, 2})) << "a cell never used reads ot";
    // With no active cell there is nothing to choose, and the call throws rather than returning
    // null.
    EXPECT_THROW(gridHelper->GetMidCell(), Engine::ArgumentOutOfRangeException);
}

TEST_F(GridQueries, PowerAndHitPointsSumTheTanksStatsAndKindsListHighestFirst) {
    LoadLevel();
    Put(0, ETankType::ot, 1);
    Put(5, ETankType::aoe, 2);
    Put(7, ETankType::ot, 3);
    Put(9, ETankType::ot, 1);
    float damage = 0;
    int health = 0;
    // The expected sums are taken from the tanks' own rows, so the test still holds when the
    // configured numbers change.
    for (int id : {0, 5, 7, 9}) {
        damage += CellAt(id).tank->stats.Value().damage;
        health += CellAt(id).tank->stats.Value().health;
    }
    // If all damage were 0, the comparison of the power below would prove nothing.
    ASSERT_GT(damage, 0);
    gridHelper->CalcPower();
    // The floats are compared exactly, and a float sum can depend on the order of its terms, so
    // adding the tanks in another order may fail here.
    EXPECT_EQ(game->Power.Value(), damage);
    EXPECT_EQ(gridHelper->CalcHpSum(), static_cast<float>(health));
    EXPECT_EQ(Ids(gridHelper->GetAoe()), std::vector<int>{5});
    const std::vector<int> ot = Ids(gridHelper->GetOt());
    // Only the first three entries are compared, because unused cells read as ot too and follow
    // behind. Cell 7 leads with level 3, then come 0 and 9, both at level 1, in the order of their
    // ids.
    EXPECT_EQ(std::vector<int>(ot.begin(), ot.begin() + 3), (std::vector<int>{7, 0, 9}));
    EXPECT_EQ(gridHelper->GetMaxCellLvl(), 3);
    EXPECT_EQ(gridHelper->GetMaxLvlCellCount(), 1);
    // The middle cell need not hold a tank: cell 4 is empty here.
    EXPECT_EQ(gridHelper->GetMidCell(), &CellAt(4));
    // This is not the number of tanks on the grid, which is four.
    EXPECT_EQ(gridHelper->GetPlayerMonstersTotalCount(), 12) << "empty cells count with their kind value";
}

// Levels count from 1 and list positions from 0, so aoe level 8 takes entry 7. Both ends are
// checked: ot level 9 lies past the last template, and level 0 would need the entry before the
// first, so both throw.
TEST_F(GridQueries, TemplatesAreTakenByKindAndLevelAndNoneUsesTheAoeList) {
    LoadLevel(Cells(1));
    auto* visuals = config->ItemVisualConfig();
    EXPECT_EQ(gridHelper->GetVisualPrefab(Kind(ETankType::ot, 1)), visuals->otItems[0].Get());
    EXPECT_EQ(gridHelper->GetVisualPrefab(Kind(ETankType::aoe, 8)), visuals->aoeItems[7].Get());
    EXPECT_EQ(gridHelper->GetVisualPrefab(Kind(ETankType::none, 2)), visuals->aoeItems[1].Get());
    EXPECT_THROW(gridHelper->GetVisualPrefab(Kind(ETankType::ot, 9)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(gridHelper->GetVisualPrefab(Kind(ETankType::ot, 0)), Engine::ArgumentOutOfRangeException);
    visuals->aoeItems.clear();
    CellAt(0).type = ETankType::none;
    EXPECT_TRUE(gridHelper->IsCellMaxLvl(CellAt(0))) << "level 0 of an empty list: the aoe list decides";
    // Same cell, same level 0, but now the ot list decides; it still has its templates, so the
    // cell is below the highest level.
    CellAt(0).type = ETankType::ot;
    EXPECT_FALSE(gridHelper->IsCellMaxLvl(CellAt(0)));
}

TEST_F(GridQueries, StatsAreTheFirstRowOfTheKindAndLevelAndThePaintFollowsThem) {
    LoadLevel(Cells(1));
    // A reference to the configured rows themselves, so that the row appended below is seen by the
    // next lookup.
    auto& rows = config->PlayerStats()->Stats;
    const auto found = tankHelper->FindStats(Kind(ETankType::aoe, 3));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->type, ETankType::aoe);
    EXPECT_EQ(found->lvl, 3);
    // Same kind and level with 100 more damage, appended at the end. A lookup that took the last
    // match would return the higher damage.
    auto twin = *found;
    twin.damage = found->damage + 100;
    rows.push_back(twin);
    EXPECT_EQ(tankHelper->FindStats(Kind(ETankType::aoe, 3))->damage, found->damage);
    EXPECT_FALSE(tankHelper->FindStats(Kind(ETankType::ot, 99)).has_value());

    Put(1, ETankType::aoe, 3);
    auto* tank = CellAt(1).tank.Get();
    // Entry 2 belongs to level 3, as materials too are listed from level 1 at position 0.
    Engine::Material* expected = config->TankMaterialsCfg()->playerMatAoe[2].Get();
    // Without a renderer the loop below would pass without checking anything.
    ASSERT_FALSE(tank->rendColor->renderers.empty());
    for (const auto& renderer : tank->rendColor->renderers)
        EXPECT_EQ(renderer->sharedMaterial(), expected);
    EXPECT_EQ(tankHelper->GetTanks(), gridHelper->GetTanks());
}

// Each overlay is switched on at a different cell, while the three switching-off calls take no
// cell and clear their overlay wherever it is shown.
TEST_F(GridQueries, OverlaysSwitchTheirRenderersObjects) {
    LoadLevel(Cells(1));
    gridHelper->SelectCell(CellAt(1), true);
    gridHelper->HighlightCell(CellAt(2), true);
    gridHelper->SetStateCanMergeCell(CellAt(0), true);
    EXPECT_TRUE(CellAt(1).selectedRenderer->gameObject().activeSelf());
    EXPECT_TRUE(CellAt(2).highlightRenderer->gameObject().activeSelf());
    EXPECT_TRUE(CellAt(0).canMergeRenderer->gameObject().activeSelf());
    gridHelper->SelectCellsOff();
    gridHelper->HighlightCellsOff();
    gridHelper->CanMergeCellsOff();
    EXPECT_FALSE(CellAt(1).selectedRenderer->gameObject().activeSelf());
    EXPECT_FALSE(CellAt(2).highlightRenderer->gameObject().activeSelf());
    EXPECT_FALSE(CellAt(0).canMergeRenderer->gameObject().activeSelf());
}

} // namespace
