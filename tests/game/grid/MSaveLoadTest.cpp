// The saved grid under "gridData": its exact text, the start grid, lenient keys, and damaged text
// refused piece by piece.
#include "GridFixture.h"

#include "app/Configs/CoreConfig.h"

namespace {

using Quarvin::Ostrand::DataContainers::CellData;
using Quarvin::Ostrand::DataContainers::ETankType;

CellData Entry(int id, int lvl, ETankType type) {
    CellData cell;
    cell.id = id;
    cell.lvl = lvl;
    cell.type = type;
    return cell;
}

class SavedGrid : public TestSupport::GridTest {
protected:
    // Starts the managers without loading a level, as these tests need only the data object and
    // the stored text.
    void SetUp() override { StartManagers(); }
};

TEST_F(SavedGrid, IsOneCompactObjectWithItsKeysInOrder) {
    data->otPriceId.Value(3);
    data->aoePriceId.Value(1);
    // The ids are out of order on purpose: the list is written in its own order, not sorted. The
    // kind is stored as a number, 0 for ot and 1 for aoe.
    data->CellData = {Entry(4, 2, ETankType::ot), Entry(0, 1, ETankType::aoe)};
    saveLoad->SaveGridData();
    // The text is compared as a whole, so a renamed key, another key order or added spacing fails
    // the test.
    const std::string text = Stored();
    EXPECT_EQ(
        text,
        R"({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0},{"id":0,"lvl":1,"type":1}]})");
    saveLoad->SaveGridData();
    EXPECT_EQ(Stored(), text) << "saving again without a change writes the same text";
    EXPECT_TRUE(log.Contains("<color=#adadad> [MSaveLoad] SAVE </color>"));

    // An empty list is still written as a key with an empty array. Loading depends on this, since
    // a grid without saved text gets the start cell and one with an empty list does not.
    data->CellData.clear();
    saveLoad->SaveGridData();
    EXPECT_EQ(Stored(), R"({"otPriceId":3,"aoePriceId":1,"cellData":[]})");
}

TEST_F(SavedGrid, AFirstRunStartsFromTheConfiguredCellAndWritesNothing) {
    // Set to 7 first, so that the 0 read below must come from the load and not from a fresh
    // object.
    data->otPriceId.Value(7);
    saveLoad->LoadGridData();
    const CellData& start = config->Core()->startCellData;
    EXPECT_EQ(data->otPriceId.Value(), 0);
    EXPECT_EQ(data->aoePriceId.Value(), 0);
    EXPECT_EQ(data->CellData, std::vector<CellData>{start});
    // Loading does not save: until something else saves, the next load is a first run again.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("gridData"));
    EXPECT_TRUE(log.Contains("<color=#adadad> [LoadGridData]  </color>"));

    Store("");
    // Removes the start cell left by the first load, so the one found below must come from the
    // second.
    data->CellData.clear();
    saveLoad->LoadGridData();
    EXPECT_EQ(data->CellData, std::vector<CellData>{start}) << "an empty text is a first run too";
}

TEST_F(SavedGrid, LoadsBackWhatItSavedAndAnEmptyListStaysEmpty) {
    data->otPriceId.Value(3);
    data->aoePriceId.Value(1);
    data->CellData = {Entry(5, 1, ETankType::ot), Entry(2, 3, ETankType::aoe), Entry(7, 2, ETankType::ot)};
    saveLoad->SaveGridData();
    const std::vector<CellData> saved = data->CellData;
    // Wipes the values before loading, so that what is compared afterwards can only come from the
    // text.
    data->otPriceId.Value(0);
    data->aoePriceId.Value(0);
    data->CellData.clear();
    saveLoad->LoadGridData();
    EXPECT_EQ(data->otPriceId.Value(), 3);
    EXPECT_EQ(data->aoePriceId.Value(), 1);
    EXPECT_EQ(data->CellData, saved);

    Store(R"({"otPriceId":2,"aoePriceId":0,"cellData":[]})");
    // Loading replaces the three cells still in memory and does not add to them.
    saveLoad->LoadGridData();
    EXPECT_TRUE(data->CellData.empty()) << "a saved grid with no tank has no start cell";
    EXPECT_EQ(Warnings(), 0);
}

// The keys are shuffled at both levels and the text has spaces. The second entry has only its id,
// so its level becomes 0 and its type 0, which is ot. Missing and unknown keys do not count as
// damage, hence no warning.
TEST_F(SavedGrid, FindsKeysByNameKeepsDefaultsForMissingOnesAndIgnoresOthers) {
    Store(
        R"({ "cellData" : [ {"type":1, "extra":"x", "lvl":2, "id":6}, {"id":3} ], "aoePriceId":4, "note":[1,2] })");
    saveLoad->LoadGridData();
    EXPECT_EQ(data->otPriceId.Value(), 0);
    EXPECT_EQ(data->aoePriceId.Value(), 4);
    EXPECT_EQ(data->CellData,
              (std::vector<CellData>{Entry(6, 2, ETankType::aoe), Entry(3, 0, ETankType::ot)}));
    EXPECT_EQ(Warnings(), 0);
}

} // namespace
