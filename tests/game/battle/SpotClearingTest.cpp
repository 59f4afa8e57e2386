// A spot of three enemies cleared by their deaths: it turns dead with its last enemy only, and then
// either drops a chest (its roll won and a cell free) and holds the column a while, or sends the
// column on at once; a dead column gets neither. A chest grows three frames after it comes up, its
// tank is asked for after the spot's delay and the chest shrinks after the chest animation's start
// time, both on real time, unless the column dies first.
#include "BattleFixture.h"

#include "app/Configs/TankAnimConfigFromChest.h"
#include "engine/core/Time.h"
#include "game/battle/CHealth.h"
#include "game/grid/CChest.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using TestSupport::NormalPlace;

class SpotClearing : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Clearing", TestSupport::BattleLevel("Clearing", {{"Three",
                                                                    {0, 0, 12},
                                                                    {NormalPlace("ot", 1, {-2, 0, 1}),
                                                                     NormalPlace("ot", 1, {0, 0, 1}),
                                                                     NormalPlace("aoe", 1, {2, 0, 1})}}})}});
        three = spot("Three");
        ASSERT_TRUE(three && column());
        ASSERT_EQ(three->tankList.Count(), 3);
        column()->MaxHp.Value(100); // the level's grid is empty: the column lives on these
        column()->Hp.Value(100);
        column()->LeaveSpot.Subscribe([this](float delay) { leaves.push_back(delay); });
        level()->SpawnChest.Subscribe([this](const Engine::Ref<CEnemySpot>& s) {
            chestAsked.push_back(s.TryGet());
            chestAskedAt = Engine::Time::unscaledTime();
        });
    }
    void TearDown() override { Engine::Time::timeScale(1); }
    // Kills the spot's enemies the way a lethal hit does, `count` of them (all by default).
    void Kill(int count = -1) {
        std::vector<Engine::Ref<CTank>> enemies(three->tankList.begin(), three->tankList.end());
        for (int i = 0; i < static_cast<int>(enemies.size()) && i != count; ++i)
            enemies[i]->InstaKill.Execute();
    }
    void Watch(CChest& chest) {
        chest.ScaleUp.Subscribe([this] { ++grown; });
        chest.ScaleDown.Subscribe([this] { shrunkAt = Engine::Time::unscaledTime(); });
    }

    CEnemySpot* three = nullptr;
    std::vector<float> leaves;
    std::vector<CEnemySpot*> chestAsked;
    float chestAskedAt = -1, shrunkAt = -1;
    int grown = 0;
};

TEST_F(SpotClearing, TheSpotTurnsDeadWithItsLastEnemyOnly) {
    Kill(2);
    EXPECT_EQ(three->tankList.Count(), 1);
    EXPECT_FALSE(three->Dead.Value());
    EXPECT_TRUE(leaves.empty());
    Kill();
    EXPECT_TRUE(three->Dead.Value());
    EXPECT_EQ(leaves.size(), 1u) << "cleared once";
}

struct ClearingCase {
    std::string name;
    float tankPercent;
    bool freeCells, columnAlive;
};
void PrintTo(const ClearingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearingTable : public SpotClearing, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(ClearingTable, DropsAChestOnlyWithTheRollWonACellFreeAndTheColumnAlive) {
    const ClearingCase& c = GetParam();
    three->tankPercent = c.tankPercent;
    level()->HasFreeCells.Value(c.freeCells);
    if (!c.columnAlive) column()->Hp.Value(0);
    // A roll of at most tankPercent wins; the random value is 0 only by a rare chance.
    const bool chest = c.tankPercent >= 1 && c.freeCells && c.columnAlive;

    Kill();
    ASSERT_TRUE(three->Dead.Value());
    EXPECT_EQ(static_cast<bool>(three->chest), chest);
    if (!c.columnAlive)
        EXPECT_TRUE(leaves.empty()) << "a dead column is not sent on";
    else
        EXPECT_EQ(leaves, std::vector<float>{chest ? three->delayFollowSpeedAfterKill : 0.0f});
    Frames(120);
    EXPECT_EQ(chestAsked.size(), chest ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearingTable,
                         ::testing::Values(ClearingCase{"RollWonWithAFreeCell", 1, true, true},
                                           ClearingCase{"RollLost", 0, true, true},
                                           ClearingCase{"FullGrid", 1, false, true},
                                           ClearingCase{"DeadColumn", 1, true, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpotClearing, AChestGrowsAfterThreeFramesAsksForItsTankAfterTheDelayAndThenShrinks) {
    three->tankPercent = 1;
    three->spawnTankDelay = 0.5f;
    level()->HasFreeCells.Value(true);
    const float clearedAt = Engine::Time::unscaledTime();
    Kill();
    ASSERT_TRUE(three->chest);
    CChest& chest = *three->chest;
    Watch(chest);
    EXPECT_EQ(chest.spot.TryGet(), three);
    EXPECT_EQ(chest.transform().parent(), level()->tr.TryGet());
    EXPECT_NEAR(glm::distance(chest.transform().position(), three->transform().position()), 0, 1e-4f);

    Frames(2);
    EXPECT_EQ(grown, 0);
    Frames(1);
    EXPECT_EQ(grown, 1) << "on the third frame";
    Engine::Time::timeScale(0); // both waits count real time
    ASSERT_TRUE(runtime.RunUntil([this] { return shrunkAt >= 0; }, 5));
    const double frame = runtime.FrameDuration();
    EXPECT_EQ(chestAsked, std::vector<CEnemySpot*>{three});
    EXPECT_NEAR(chestAskedAt - clearedAt, three->spawnTankDelay, 1.5 * frame);
    EXPECT_NEAR(shrunkAt - chestAskedAt, three->fakeTankAnimCfg->startScaleTime, 1.5 * frame);
    EXPECT_EQ(grown, 1);
}

TEST_F(SpotClearing, AColumnThatDiesBeforeTheChestsTankAsksForNoTankAndTheChestStays) {
    three->tankPercent = 1;
    three->spawnTankDelay = 0.5f;
    level()->HasFreeCells.Value(true);
    Kill();
    ASSERT_TRUE(three->chest);
    Watch(*three->chest);
    Frames(5);
    column()->Die.Execute();
    Frames(120);
    EXPECT_TRUE(chestAsked.empty());
    EXPECT_LT(shrunkAt, 0.0f);
    EXPECT_TRUE(three->chest) << "the chest stays in the level";
}

} // namespace
