// The saved-data base: serialised values and the store-wide reset.
#include "ShellDataFixture.h"

#include "framework/common/DataManager.h"
#include "game/grid/GridData.h"

namespace {

using Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::GridData;

// Passes itself to the base as the template argument and makes the base's two calls for serialised
// values public, so that the tests can use them directly.
class MSavedThings final : public Selvane::Common::Modules::Data::DataManager<MSavedThings> {
    ENGINE_TYPE(MSavedThings, Selvane::Common::Modules::Data::DataManager<MSavedThings>)
public:
    MSavedThings() = default;
    using DataManager::GetSerializedFromPrefs;
    using DataManager::SetSerializableToPrefs;
};

class SavedDataBase : public TestSupport::ShellDataTest {
protected:
    // Created in a member initialiser, which runs after the base fixture's constructor, so the
    // preferences store is already open.
    MSavedThings* manager = Spawn<MSavedThings>("MSavedThings");
    GridData fallback = [] {
        GridData g;
        // 99 appears in no stored text of these tests, so reading it back proves that the fallback
        // was returned.
        g.otPriceId = 99;
        return g;
    }();
};

TEST_F(SavedDataBase, ARecordRoundTripsThroughItsCompactText) {
    GridData grid;
    grid.otPriceId = 3;
    grid.aoePriceId = 1;
    grid.cellData.resize(2);
    grid.cellData[0].id = 4;
    grid.cellData[0].lvl = 2;
    grid.cellData[1].lvl = 1;
    grid.cellData[1].type = ETankType::aoe;
    manager->SetSerializableToPrefs("gridData", grid);
    // The exact text fixes the saved format: fields in this order, no spaces, enums as numbers
    // (aoe is 1) and untouched fields written too, such as the id 0 of the second cell.
    EXPECT_EQ(
        Engine::PlayerPrefs::GetString("gridData"),
        R"({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0},{"id":0,"lvl":1,"type":1}]})");
    const GridData read = manager->GetSerializedFromPrefs("gridData", fallback);
    EXPECT_EQ(read.otPriceId, 3);
    EXPECT_EQ(read.cellData, grid.cellData);
}

TEST_F(SavedDataBase, AMissingKeyGivesTheDefaultSilently) {
    EXPECT_EQ(manager->GetSerializedFromPrefs("gridData", fallback).otPriceId, 99);
    EXPECT_TRUE(log.Entries().empty());
}

// Bad saved text is reported and the default stands: a damaged value never ends the game.
class BadSerialized : public SavedDataBase, public ::testing::WithParamInterface<const char*> {};
TEST_P(BadSerialized, LogsTheKeyInQuotesAndGivesTheDefault) {
    Engine::PlayerPrefs::SetString("gridData", GetParam());
    EXPECT_EQ(manager->GetSerializedFromPrefs("gridData", fallback).otPriceId, 99);
    // The total comes first, so the message checked next is known to be the only error logged.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "[DataManager]: couldn't get correct data for serializable from key \"gridData\""),
              1);
}
INSTANTIATE_TEST_SUITE_P(Texts, BadSerialized,
                         ::testing::Values("", "null", "{\"otPriceId\":", "{\"otPriceId\":\"x\"}"));

TEST_F(SavedDataBase, ResetDeletesEveryKeyOfTheStore) {
    Engine::PlayerPrefs::SetString("gridData", "{}");
    // A key of another type that the manager never wrote: the reset covers the whole store, not
    // just the manager's own records.
    Engine::PlayerPrefs::SetInt("qualitySettings", 2);
    manager->ResetData();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("gridData"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("qualitySettings"));
}

} // namespace

ENGINE_REGISTER(MSavedThings);
