// The level badge of every grid tank: it shows the level of the tank's stats row and follows a
// change of the row; a tank without a row keeps what it shows, and a badge that has ended follows
// nothing.
#include "GridFixture.h"

#include "engine/ui/Text.h"
#include "game/grid/CTank.h"
#include "ui/CTankLevelView.h"
#include "ui/STankLevelView.h"

namespace {

using ETankType = Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::UnitStats;
using Quarvin::Pavrel::Components::CTankLevelView;

struct BadgeCase {
    const char* name;
    ETankType kind;
    int lvl;
};

class LevelBadge : public TestSupport::GridTest, public ::testing::WithParamInterface<BadgeCase> {
protected:
    // The stored grid has an empty cell list, which loads as no tanks at all, so the one put on
    // cell 4 is the only tank. The badge system is spawned before the level loads, and a frame
    // runs before the badge is looked up.
    void SetUp() override {
        StartGrid();
        Spawn<Quarvin::Ostrand::Systems::STankLevelView>("STankLevelView");
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        LoadLevel();
        Put(4, GetParam().kind, GetParam().lvl);
        Frames(1);
        ASSERT_TRUE(CellAt(4).tank);
        badge = CellAt(4).tank->GetComponentInChildren<CTankLevelView>(true);
        // A fatal failure in SetUp keeps the test body from running, so Shown() can dereference
        // the badge and its text without checks.
        ASSERT_NE(badge, nullptr);
        ASSERT_TRUE(badge->level);
    }
    // The lookup result is dereferenced unchecked, so the configured stats must hold a row one
    // level above the case: Ot7 asks for ot at level 8.
    UnitStats Row(int lvl) const {
        Quarvin::Ostrand::DataContainers::TypeLvl tl;
        tl.type = GetParam().kind;
        tl.lvl = lvl;
        return *tankHelper->FindStats(tl);
    }
    std::string Shown() const { return badge->level->text(); }
    // Not owned: it points into the tank of cell 4 and is usable only while that tank lives.
    CTankLevelView* badge = nullptr;
};

TEST_P(LevelBadge, ShowsTheStatsLevelAndFollowsItsChanges) {
    EXPECT_EQ(Shown(), std::to_string(GetParam().lvl));
    // The text is read with no frame in between, so the change has to reach the badge during the
    // write itself.
    CellAt(4).tank->stats.Value(Row(GetParam().lvl + 1));
    EXPECT_EQ(Shown(), std::to_string(GetParam().lvl + 1));
    CellAt(4).tank->stats.Value(UnitStats{});
    EXPECT_EQ(Shown(), std::to_string(GetParam().lvl + 1)) << "no row, no change";
}

TEST_P(LevelBadge, AnEndedBadgeFollowsNoMore) {
    // Ends the badge's subscriptions while tank and badge still exist. For Ot3 the row then goes
    // to level 4 and the text has to stay at 3.
    badge->LifetimeDisposables.Clear();
    CellAt(4).tank->stats.Value(Row(GetParam().lvl + 1));
    EXPECT_EQ(Shown(), std::to_string(GetParam().lvl));
}

INSTANTIATE_TEST_SUITE_P(Tanks, LevelBadge,
                         ::testing::Values(BadgeCase{"Ot3", ETankType::ot, 3},
                                           BadgeCase{"Aoe1", ETankType::aoe, 1},
                                           BadgeCase{"Ot7", ETankType::ot, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
