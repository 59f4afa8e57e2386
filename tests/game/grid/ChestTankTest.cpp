// A chest's tank: it lands on an empty cell 1.25 s after the drop with the default animation, as
// a real tank of a bought tank's level and the spot's kind, reserves its cell and is saved; a tank
// put on that cell while it flies stays, and the chest's tank takes another empty cell.
#include "GridFixture.h"

#include "game/battle/CEnemySpot.h"
#include "game/grid/CTank.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::ESpawnContext;
using Quarvin::Pavrel::Components::CEnemySpot;

struct ChestCase {
    const char* name;
    // The extremes 1 and 0 pin the kind that comes out, so the tests don't hang on a random roll.
    float tankTypePercent;
    ETankType kind;
};

class ChestTank : public TestSupport::GridTest, public ::testing::WithParamInterface<ChestCase> {
protected:
    void SetUp() override {
        StartGrid();
        // The save has to be stored before LoadLevel for the level to start from it: no tanks on
        // the grid and both price ids at 0.
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        LoadLevel();
        // Fills ten of the twelve cells. Two stay empty so that the chest's tank has a second
        // place to go when its first is taken.
        for (int id = 0; id < 12; ++id)
            if (id != 3 && id != 9) Put(id, ETankType::aoe, 4);
        spot = Object("Spot", &level->gameObject())->AddComponent<CEnemySpot>();
        spot->transform().position(Engine::Vector3(0, 0, 20));
    }
    // The summed steps of 0.05 aren't exact in binary, so a wait may run one frame over. The waits
    // leave room for it: 1.15 s ends at 1.2 s at the latest, still short of the landing at 1.25 s.
    void Seconds(double s) {
        for (double t = 0; t < s; t += 0.05)
            runtime.Step(0.05);
    }
    // The empty cell the chest's tank has reserved.
    int ReservedId() const {
        for (const auto& cell : level->grid->cells)
            if (cell->reserved.Value()) return cell->id;
        return -1;
    }
    // Level and kind in one string, as in "4/1", so a single comparison covers both; a cell
    // without a saved entry reads "none".
    std::string SavedEntry(int id) const {
        for (const auto& c : data->CellData)
            if (c.id == id) return std::to_string(c.lvl) + "/" + std::to_string(static_cast<int>(c.type));
        return "none";
    }
    CEnemySpot* spot = nullptr;
};

TEST_P(ChestTank, LandsOnTheReservedEmptyCellAfterGrowthAndJumpAndIsSaved) {
    spot->tankTypePercent = GetParam().tankTypePercent;
    level->SpawnChest.Execute(Engine::Ref<CEnemySpot>(spot));
    // Read straight after the event with no frame in between, so the cell must be reserved at the
    // drop and not at the landing.
    const int id = ReservedId();
    ASSERT_TRUE(id == 3 || id == 9) << "reserved " << id;
    EXPECT_FALSE(CellAt(3).reserved.Value() && CellAt(9).reserved.Value());
    Seconds(1.15);
    EXPECT_EQ(CellAt(id).Level.Value(), 0) << "still in the air";
    Seconds(0.3);
    const int lvl = gridHelper->GetLevel();
    EXPECT_EQ(CellAt(id).Level.Value(), lvl);
    EXPECT_EQ(CellAt(id).type, GetParam().kind);
    EXPECT_EQ(CellAt(id).spawnContext, ESpawnContext::chestAppear);
    ASSERT_TRUE(CellAt(id).tank);
    EXPECT_EQ(SavedEntry(id), std::to_string(lvl) + "/" + std::to_string(static_cast<int>(GetParam().kind)));
    EXPECT_EQ(Occupied().size(), 11u);
    EXPECT_TRUE(level->HasFreeCells.Value()) << "the other empty cell is still free";
}

TEST_P(ChestTank, ATankPutOnItsCellMidFlightStaysAndTheChestTankTakesTheOtherEmptyCell) {
    spot->tankTypePercent = GetParam().tankTypePercent;
    level->SpawnChest.Execute(Engine::Ref<CEnemySpot>(spot));
    const int id = ReservedId();
    const int other = id == 3 ? 9 : 3;
    Seconds(0.5);
    // Put ignores the reservation and fills the cell at 0.5 s, well before the landing. Level 6
    // also differs from the fillers' 4, so the check below knows this tank again.
    Put(id, ETankType::ot, 6);
    Seconds(1.0);
    EXPECT_EQ(CellAt(id).Level.Value(), 6);
    EXPECT_EQ(CellAt(id).type, ETankType::ot);
    EXPECT_EQ(CellAt(other).Level.Value(), gridHelper->GetLevel());
    EXPECT_EQ(CellAt(other).type, GetParam().kind);
    // Ten fillers, the tank put in by hand and the chest's own: none was overwritten or lost.
    EXPECT_EQ(Occupied().size(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChestTank,
                         ::testing::Values(ChestCase{"AlwaysOt", 1.0f, ETankType::ot},
                                           ChestCase{"NeverOt", 0.0f, ETankType::aoe}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own, because ChestTank's SetUp leaves two cells empty.
class FullGrid : public TestSupport::GridTest {};

TEST_F(FullGrid, AChestWithNoEmptyCellLeavesTheGridAsItIs) {
    StartGrid();
    LoadLevel();
    for (int id = 0; id < 12; ++id)
        Put(id, ETankType::ot, 2);
    auto* spot = Object("Spot", &level->gameObject())->AddComponent<CEnemySpot>();
    level->SpawnChest.Execute(Engine::Ref<CEnemySpot>(spot));
    Frames(60);
    EXPECT_EQ(Occupied().size(), 12u);
    for (const auto& cell : level->grid->cells) {
        EXPECT_EQ(cell->Level.Value(), 2) << "cell " << cell->id;
        // A reservation left behind would mark a cell as taken for a tank that never comes.
        EXPECT_FALSE(cell->reserved.Value()) << "cell " << cell->id;
    }
    // Exactly one warning over 60 frames: the chest gives up at once and doesn't try again each
    // frame.
    EXPECT_EQ(Warnings("No empty cell for the chest's tank"), 1);
}

} // namespace
