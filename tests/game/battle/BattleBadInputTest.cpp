// Battles that go where they should not: a spot nobody can reach with a shot, spots beyond the
// path's end, and the grid changed under the fighting column (its tanks merged away, a tank bought).
// Each ends as the game's rules say, without an exception.
#include "BattleFixture.h"

#include "app/AppManagers/MGame.h"
#include "app/DataContainers/ESpawnContext.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/CHealth.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Ostrand::DataContainers::ESpawnContext;
using Quarvin::Ostrand::DataContainers::ETankType;
using TestSupport::NormalPlace;

bool Finished(const std::vector<std::string>& journal) {
    return !journal.empty() && journal.back().rfind("finished", 0) == 0;
}

class BadBattle : public TestSupport::BattleTest {
protected:
    void TearDown() override { EXPECT_EQ(log.Count(Engine::LogType::Exception), 0); }
    void Arrivals() {
        column()->OnSpot.Subscribe([this](const Engine::Ref<CEnemySpot>&) { ++arrivals; });
    }
    int arrivals = 0;
};

TEST_F(BadBattle, EnemiesOutOfEveryonesReachHoldTheColumnAtTheSpotWithoutAShot) {
    // The enemies stand 100 m beside their spot, beyond every tank's range.
    BootOn({{"Far", TestSupport::BattleLevel("Far", {{"Aside",
                                                      {0, 0, 12},
                                                      {NormalPlace("ot", 1, {100, 0, 0}),
                                                       NormalPlace("aoe", 1, {100, 0, 3})}}})}});
    column()->MaxHp.Value(100);
    column()->Hp.Value(100);
    CTank* rider = Tank("Prefabs/Tanks/Ot_1", ESide::player, column()->tr->position());
    ASSERT_TRUE(rider);
    rider->transform().SetParent(column()->tr.TryGet());
    rider->stats.Value(spot("Aside")->tankList[0]->stats.Value());
    container()->playersList.Add(Engine::Ref<CTank>(rider));
    Frames(1);
    Arrivals();
    int shots = 0;
    level()->Bullets.ObserveAdd().Subscribe([&](const auto&) { ++shots; });

    game()->FightClicked.Execute();
    ASSERT_TRUE(runtime.RunUntil([this] { return arrivals > 0; }, 10));
    runtime.RunFor(30);
    // Nothing in the rules moves a column on from a spot that is not cleared: it waits there.
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(rider->target.Value());
    EXPECT_FALSE(rider->findTargetDisp.IsDisposed()) << "the column's tank searches on";
    for (const auto& enemy : spot("Aside")->tankList) {
        EXPECT_FALSE(enemy->target.Value());
        EXPECT_FALSE(enemy->findTargetDisp.IsDisposed()) << "and so does every enemy";
    }
    EXPECT_FALSE(spot("Aside")->Dead.Value());
    EXPECT_LT(column()->splinePercent.Value(), 0.95);
    EXPECT_TRUE(journal.empty()) << "the round is neither won nor lost";
    EXPECT_EQ(column()->Hp.Value(), 100.0f);
}

TEST_F(BadBattle, SpotsPastThePathsEndAreNeverReachedAndTheRoundIsWon) {
    BootOn(
        {{"Short", TestSupport::BattleLevel("Short",
                                            {{"Beyond", {0, 0, 40}, {NormalPlace("ot", 1, {0, 0, 1})}},
                                             {"FarBeyond", {0, 0, 60}, {NormalPlace("aoe", 1, {0, 0, 1})}}},
                                            20)}});
    column()->MaxHp.Value(100);
    column()->Hp.Value(100);
    Arrivals();

    game()->FightClicked.Execute();
    ASSERT_TRUE(runtime.RunUntil([this] { return Finished(journal); }, 30)) << "the round ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(spot("Beyond")->Dead.Value());
    EXPECT_FALSE(spot("FarBeyond")->Dead.Value());
}

// The shipped first level with a grid of two level-1 ot tanks and a level-2 mortar that carries
// the fight (no lone tank wins the first level); the grid is changed while the column stands at
// its first spot, the way the merge rule and a purchase change it. The start delays are random:
// a fixed seed replays the same round.
class GridInBattle : public TestSupport::GameSceneTest {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetString(
            "gridData",
            R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":0,"lvl":2,"type":1},{"id":4,"lvl":1,"type":0},{"id":5,"lvl":1,"type":0}]})");
        Engine::PlayerPrefs::SetInt("Titorial", 3);
        Engine::Random::InitState(4);
        Boot();
        runtime.RunFor(2);
        ASSERT_TRUE(Cell(4).tank && Cell(5).tank);
        game()->FightClicked.Execute();
        column().OnSpot.Subscribe([this](const Engine::Ref<CEnemySpot>&) { ++arrivals; });
        column().LeaveSpot.Subscribe([this](float) { ++departures; });
        ASSERT_TRUE(runtime.RunUntil([this] { return arrivals > 0; }, 30));
        runtime.RunFor(1); // the first shots are on their way
        ASSERT_TRUE(journal.empty());
        ASSERT_EQ(departures, 0) << "the column still fights at its first spot";
    }
    void TearDown() override {
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    }
    CCell& Cell(int id) const { return *world()->CurrentLevel.Value()->grid->cells.at(id); }
    CPlayer& column() const { return *world()->CurrentLevel.Value()->player; }
    CBattleContainer& container() const { return *world()->CurrentLevel.Value()->battleContainer; }
    // The merge rule: one level up on the target cell, the start cell emptied.
    void Merge(int from, int to) {
        Cell(to).Level.Value(Cell(to).Level.Value() + 1);
        Cell(to).spawnContext = ESpawnContext::merged;
        Cell(from).Level.Value(0);
        Cell(from).type = ETankType::none;
    }
    // A tank that registers while the column stands at a spot starts its attack routine: the
    // start delay or, once that is over, the search (whether any enemy is in its range or not).
    static bool Joined(const CTank& tank) {
        return tank.delayStartAttackTween.IsActive() || !tank.findTargetDisp.IsDisposed();
    }
    int arrivals = 0, departures = 0;
};

TEST_F(GridInBattle, AColumnWhoseTanksWereMergedAwayFightsOnWithTheMergedTank) {
    const Engine::Ref<CTank> first(Cell(4).tank.TryGet()), second(Cell(5).tank.TryGet());
    Merge(4, 5);
    runtime.Step();
    EXPECT_FALSE(first) << "both tanks that rode in are gone";
    EXPECT_FALSE(second);
    ASSERT_TRUE(Cell(5).tank);
    CTank& merged = *Cell(5).tank;
    EXPECT_EQ(Cell(5).Level.Value(), 2);
    EXPECT_TRUE(container().playersList.Contains(Engine::Ref<CTank>(&merged)));
    EXPECT_TRUE(Joined(merged)) << "the new tank joins the fight at the spot";
    runtime.RunFor(0.5);
    for (const auto& enemy : container().enemiesList) {
        const Engine::Ref<CTank>& aim = enemy->target.Value();
        EXPECT_TRUE(!aim.ControlBlock() || (aim && container().playersList.Contains(aim)))
            << "no enemy aims at a tank merged away";
    }
    ASSERT_TRUE(runtime.RunUntil([this] { return Finished(journal); }, 120)) << "the round ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
}

TEST_F(GridInBattle, ATankBoughtAtASpotJoinsTheFightAndTopsUpThePool) {
    const float money = data()->Money.Value();
    const float maxHp = column().MaxHp.Value(), hp = column().Hp.Value();
    game()->BuyOtClicked.Execute();
    runtime.Step();
    int bought = -1;
    for (int id : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11})
        if (Cell(id).Level.Value() == 1) bought = id;
    ASSERT_GE(bought, 0) << "a tank on a free cell";
    EXPECT_LT(data()->Money.Value(), money) << "paid for";
    ASSERT_TRUE(Cell(bought).tank);
    EXPECT_GT(column().MaxHp.Value(), maxHp);
    EXPECT_FLOAT_EQ(column().Hp.Value() - hp, column().MaxHp.Value() - maxHp) << "the growth is added";
    EXPECT_TRUE(Joined(*Cell(bought).tank)) << "it joins the fight at the spot";
    ASSERT_TRUE(runtime.RunUntil([this] { return Finished(journal); }, 120)) << "the round ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
}

} // namespace
