// The grid of a loaded level: its saved tanks put back, buying, the bad saved grids it refuses
// piece by piece, and a save, quit and reload that gives the same grid back.
#include "GridFixture.h"

#include "app/Configs/CoreConfig.h"
#include "game/grid/CTank.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::CellData;
using Quarvin::Ostrand::DataContainers::ESpawnContext;

using TestSupport::Tank;

// Loading is left to each test, because a grid has to be stored, or the data set, before LoadLevel
// reads it.
class GridLoading : public TestSupport::GridTest {
protected:
    void SetUp() override { StartGrid(); }
    // Ids in the order of the saved list, which need not be the order of the cells: Occupied()
    // gives the tanks by rising cell id, while this list may read 5, 2, 7.
    std::vector<int> SavedIds() const {
        std::vector<int> ids;
        for (const CellData& c : data->CellData)
            ids.push_back(c.id);
        return ids;
    }
};

// Nothing is stored here, so the tank comes from the config's startCellData. The text expected
// below also ties that entry to cell 4, level 1, type 0, so a change to the config's start cell
// needs a change here.
TEST_F(GridLoading, AFirstRunPutsTheStartTankOnItsCell) {
    LoadLevel();
    const CellData& start = config->Core()->startCellData;
    EXPECT_EQ(Occupied(), (std::vector<Tank>{{start.id, start.type, start.lvl}}));
    EXPECT_EQ(Stored(), R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":4,"lvl":1,"type":0}]})");
    EXPECT_TRUE(level->HasFreeCells.Value());
    // With one tank on the grid, the power is just that tank's damage.
    EXPECT_EQ(game->Power.Value(), CellAt(4).tank->stats.Value().damage);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(GridLoading, SavedTanksComeBackInTheirSavedOrder) {
    Store(
        R"({"otPriceId":2,"aoePriceId":1,"cellData":[{"id":5,"lvl":2,"type":0},{"id":2,"lvl":1,"type":1},{"id":7,"lvl":3,"type":0}]})");
    // The text is read before the load, because loading writes the grid again. Comparing the two
    // shows that the replay loses no entry and keeps their order.
    const std::string stored = Stored();
    LoadLevel();
    EXPECT_EQ(Occupied(),
              (std::vector<Tank>{{2, ETankType::aoe, 1}, {5, ETankType::ot, 2}, {7, ETankType::ot, 3}}));
    EXPECT_EQ(SavedIds(), (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(Stored(), stored) << "the replay writes the same text back";
    EXPECT_EQ(data->otPriceId.Value(), 2);
    EXPECT_EQ(data->aoePriceId.Value(), 1);
}

TEST_F(GridLoading, NoTankLoadsBelowTheLowestLevelOfANewTank) {
    // This has to be set before the load. At 2 it makes 3 the lowest level: the saved level 1 on
    // cell 1 is raised to 3, while level 4 on cell 3 is above that and stays.
    data->TowerLevel.Value(2);
    Store(
        R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":1,"lvl":1,"type":0},{"id":3,"lvl":4,"type":1}]})");
    LoadLevel();
    EXPECT_EQ(Occupied(), (std::vector<Tank>{{1, ETankType::ot, 3}, {3, ETankType::aoe, 4}}));
    EXPECT_EQ(SavedIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(data->CellData.front().lvl, 3) << "the entry records the raised level";
}

TEST_F(GridLoading, TanksArePlacedAtRegistrationWhenTheCellsAreReadyAlready) {
    Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":8,"lvl":2,"type":0}]})");
    BuildLevel();
    // The flag is already true when the grid is announced, so code that waited only for a change
    // of the flag would miss it and leave cell 8 empty.
    level->CanLoadUnits.Value(true);
    Announce();
    Frames(1);
    EXPECT_EQ(CellAt(8).Level.Value(), 2);
}

TEST_F(GridLoading, ABuyPaysTheOldPriceRaisesItsCounterAndPutsACommonTankOnAFreeCell) {
    Store(R"({"otPriceId":1,"aoePriceId":3,"cellData":[]})");
    LoadLevel();
    data->Money.Value(12);
    std::vector<int> bought, spawned;
    // The test does not fix which free cell a buy takes. It learns the id from this event and
    // builds the later expectations, the stored text included, from it.
    level->ItemBought.Subscribe([&](const Engine::Ref<CCell>& c) { bought.push_back(c->id); });
    game->LastSpawnedCell.Subscribe([&](const Engine::Ref<CCell>& c) { spawned.push_back(c->id); });
    game->BuyOtClicked.Execute();
    EXPECT_EQ(data->Money.Value(), 5.0f) << "12 - (5 + 1 x 2)";
    EXPECT_EQ(data->otPriceId.Value(), 2);
    EXPECT_EQ(data->aoePriceId.Value(), 3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(spawned, bought);
    // Kept to compare with after the refused buy below: a buy that can't be paid must leave the
    // money, the counter, the events and the tanks as they were.
    const std::vector<Tank> placed = Occupied();
    EXPECT_EQ(placed, (std::vector<Tank>{{bought[0], ETankType::ot, 1}}));
    EXPECT_EQ(CellAt(bought[0]).spawnContext, ESpawnContext::common);
    EXPECT_EQ(Stored(), R"({"otPriceId":2,"aoePriceId":3,"cellData":[{"id":)" + std::to_string(bought[0]) +
                            R"(,"lvl":1,"type":0}]})");

    game->BuyAoeClicked.Execute(); // 8 + 3 x 3 = 17 > 5
    EXPECT_EQ(data->Money.Value(), 5.0f);
    EXPECT_EQ(data->aoePriceId.Value(), 3);
    EXPECT_EQ(bought.size(), 1u);
    EXPECT_EQ(Occupied(), placed);
}

// The buy command belongs to the game data, which the test can still reach after the level is
// unloaded. Executing it then must find no listener that takes money, although 100 would be enough
// for a tank.
TEST_F(GridLoading, AGridThatLeftItsSystemBuysNothing) {
    LoadLevel();
    data->Money.Value(100);
    UnloadLevel();
    game->BuyOtClicked.Execute();
    EXPECT_EQ(data->Money.Value(), 100.0f);
    EXPECT_EQ(data->otPriceId.Value(), 0);
    EXPECT_TRUE(log.Contains("<b><color=#b5f719>[OnComponentUnregistered]</color></b> buttonDisp"));
}

TEST_F(GridLoading, ASavedGridComesBackWholeAfterQuittingAndReloading) {
    // A stored grid with an empty list is not a first run: no start tank is added, so the four
    // buys below give exactly four tanks.
    Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
    LoadLevel();
    // Enough for every buy: 5 + 7 + 9 = 21 for the first kind, whose price rises by 2 each time,
    // and 8 for the other, 29 in all.
    data->Money.Value(40);
    for (int i = 0; i < 3; ++i)
        game->BuyOtClicked.Execute();
    game->BuyAoeClicked.Execute();
    const std::vector<Tank> before = Occupied();
    const std::string text = Stored();
    ASSERT_EQ(before.size(), 4u);

    UnloadLevel();
    Engine::PlayerPrefs::Close(); // what is on disk is all the next run has
    Engine::PlayerPrefs::Open(dataFolder);
    // The values in memory are wiped, so the tanks and counters found after the second load can
    // only come from the stored text.
    data->CellData.clear();
    data->otPriceId.Value(0);
    data->aoePriceId.Value(0);
    LoadLevel();
    EXPECT_EQ(Occupied(), before);
    EXPECT_EQ(data->otPriceId.Value(), 3);
    EXPECT_EQ(data->aoePriceId.Value(), 1);
    EXPECT_EQ(Stored(), text);
    EXPECT_EQ(Failures(), 0);
}

// ---- Damaged saved grids: what is bad goes with one warning each, the rest is kept.
struct BadCase {
    // Also the test's name suffix, so it may hold only letters, digits and underscores and must
    // differ from the other rows.
    const char* name;
    const char* stored;
    // Listed by rising cell id, as Occupied() returns them, not in the order of the stored text.
    std::vector<Tank> placed;
    int otPriceId, aoePriceId;
    // One fragment for each expected warning, in the order they are logged. The test looks for the
    // fragment anywhere in the message.
    std::vector<std::string> warnings;
};
// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// place of its raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}
class BadSavedGrid : public GridLoading, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSavedGrid, DropsWhatIsBadKeepsTheRestAndNeverGoesBelowZero) {
    const BadCase& c = GetParam();
    Store(c.stored);
    LoadLevel();
    EXPECT_EQ(Occupied(), c.placed);
    EXPECT_EQ(data->otPriceId.Value(), c.otPriceId);
    EXPECT_EQ(data->aoePriceId.Value(), c.aoePriceId);
    const std::vector<std::string> warnings = log.Messages(Engine::LogType::Warning);
    // The counts must match before the loop, which uses one index for both lists. ASSERT ends the
    // test here, so a missing warning can't lead to a read past the end.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << warnings[i];
    EXPECT_EQ(Failures(), 0);
    EXPECT_EQ(data->CellData.size(), c.placed.size()) << "only placed tanks stay in the saved list";
}
// Unreadable text counts as no save at all: the counters go to 0 and the start tank appears on
// cell 4, even though the text began with a counter of 3. Readable text with bad entries is
// different: NegativeLevel and CellDataNotAList end with an empty grid and no start tank. When a
// cell is listed twice the first entry wins, so cell 3 keeps its level 2 tank. A number in quotes
// or with a fraction is not converted: the id "2" drops its entry and the counter 1.5 becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadSavedGrid,
    ::testing::Values(
        BadCase{"NotJson",
                R"({"otPriceId":3,"cellData":[{"id":1,)",
                {{4, ETankType::ot, 1}},
                0,
                0,
                {"the saved grid is not a JSON object"}},
        BadCase{
            "UnknownCellId",
            R"({"otPriceId":1,"aoePriceId":1,"cellData":[{"id":40,"lvl":1,"type":0},{"id":2,"lvl":2,"type":1}]})",
            {{2, ETankType::aoe, 2}},
            1,
            1,
            {R"({"id":40,"lvl":1,"type":0} is dropped: the grid has no cell 40)"}},
        BadCase{
            "LevelAboveTheLastTemplate",
            R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":3,"lvl":9,"type":0},{"id":0,"lvl":8,"type":0}]})",
            {{0, ETankType::ot, 8}},
            0,
            0,
            {"its kind has no tank of level 9"}},
        BadCase{
            "KindNone",
            R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":3,"lvl":1,"type":2},{"id":6,"lvl":1,"type":7},{"id":5,"lvl":1,"type":1}]})",
            {{5, ETankType::aoe, 1}},
            0,
            0,
            {R"({"id":3,"lvl":1,"type":2} is dropped: its kind is not a tank)",
             R"({"id":6,"lvl":1,"type":7})"}},
        BadCase{
            "SameCellTwice",
            R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":3,"lvl":2,"type":0},{"id":3,"lvl":5,"type":1},{"id":1,"lvl":1,"type":0}]})",
            {{1, ETankType::ot, 1}, {3, ETankType::ot, 2}},
            0,
            0,
            {"cell 3 is listed already"}},
        BadCase{"NegativeCounters",
                R"({"otPriceId":-4,"aoePriceId":-1,"cellData":[{"id":0,"lvl":1,"type":0}]})",
                {{0, ETankType::ot, 1}},
                0,
                0,
                {R"("otPriceId" is -4)", R"("aoePriceId" is -1)"}},
        BadCase{"NegativeLevel",
                R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":2,"lvl":-3,"type":0}]})",
                {},
                0,
                0,
                {"its kind has no tank of level -3"}},
        BadCase{
            "NotWholeNumbers",
            R"({"otPriceId":1.5,"aoePriceId":2,"cellData":[{"id":"2","lvl":1,"type":0},{"id":9,"lvl":1,"type":0}]})",
            {{9, ETankType::ot, 1}},
            0,
            2,
            {R"("otPriceId" is 1.5)", R"({"id":"2","lvl":1,"type":0})"}},
        BadCase{"CellDataNotAList",
                R"({"otPriceId":2,"aoePriceId":0,"cellData":{"id":1}})",
                {},
                2,
                0,
                {R"(the saved "cellData" is {"id":1})"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
