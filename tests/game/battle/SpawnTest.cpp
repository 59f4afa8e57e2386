// Enemy spawning on the game scene: order and placement at each spot, the stats row, body
// material and kill money of each enemy, when the spots are filled, and level data that cannot be
// filled.
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "game/battle/CSpawnPlace.h"
#include "game/grid/CTankRenderColor.h"
#include "game/grid/MEconomyHelper.h"

#include <cmath>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Ostrand::DataContainers::EUnitType;
using Quarvin::Ostrand::DataContainers::UnitStats;
using Selvane::Common::ManagersCore::Managers;
using TestSupport::BossPlace;
using TestSupport::NormalPlace;

// Boots a round on levels built in code and inspects the enemies that spawning has left by the
// time SetUp returns. Each enemy appears in two lists, its spot's tankList and the container's
// enemiesList, and the tests compare their order, contents and links back to the spot. Expected
// stats, materials and worth are read from the loaded configs instead of being written out here.
// One fixture holds a level that can be filled completely, the other a level with parts that
// cannot.
class Spawning : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        // In Mixed and TwoBosses a normal place comes before the bosses, so that moving a boss to
        // the front shows. The last spot is turned by 90 degrees and its place by a further 45, so
        // that a position or facing taken over without the right transform shows too.
        BootOn({{"Spots",
                 TestSupport::BattleLevel(
                     "Spots",
                     {{"Mixed", {0, 0, 12}, {NormalPlace("ot", 1, {-1, 0, 1}), BossPlace(0, {1, 0, 2})}},
                      {"LoneBoss", {0, 0, 24}, {BossPlace(1, {0, 0, 1})}},
                      {"TwoBosses",
                       {0, 0, 36},
                       {NormalPlace("ot", 2, {-2, 0, 1}), BossPlace(0, {0, 0, 2}), BossPlace(1, {2, 0, 1})}},
                      {"Turned", {3, 0, 48}, {NormalPlace("aoe", 1, {2, 0, 0}, 45)}, 90}})}});
        config = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>();
    }
    // A boss is named as such before its kind is looked at, so a test that must tell two bosses
    // apart has to check the stats type as well.
    std::vector<std::string> Names(const Engine::ReactiveCollection<Engine::Ref<CTank>>& list) const {
        std::vector<std::string> names;
        for (const auto& tank : list)
            names.push_back(tank->IsBoss() ? "boss" : tank->stats.Value().type == ETankType::ot ? "ot" : "aoe");
        return names;
    }
    // Hands out the shared material, so that tests can compare it by address with the one in the
    // config.
    Engine::Material* Body(const CTank& tank) const { return tank.rendColor->renderers.front()->sharedMaterial(); }

    Quarvin::Ostrand::AppManagers::MConfig* config = nullptr;
};

TEST_F(Spawning, EachSpotListsItsBossFirstWhileTheLevelKeepsTheSpawnOrder) {
    EXPECT_EQ(Names(spot("Mixed")->tankList), (std::vector<std::string>{"boss", "ot"}));
    EXPECT_EQ(Names(spot("LoneBoss")->tankList), (std::vector<std::string>{"boss"}));
    EXPECT_EQ(Names(spot("TwoBosses")->tankList), (std::vector<std::string>{"boss", "ot", "boss"}))
        << "only the first boss moves to the front";
    EXPECT_EQ(spot("TwoBosses")->tankList[2]->stats.Value().type, ETankType::aoe) << "boss 1 stays last";
    // The spots follow each other as in the level data, with 2 + 1 + 3 + 1 = 7 enemies. TwoBosses
    // reads ot, boss, boss here but boss, ot, boss in its own list, so the move to the front must
    // not touch this one.
    EXPECT_EQ(Names(container()->enemiesList),
              (std::vector<std::string>{"ot", "boss", "boss", "ot", "boss", "boss", "aoe"}));
    for (const auto& tank : container()->enemiesList)
        EXPECT_TRUE(spot(tank->spot->gameObject().Name())->tankList.Contains(tank));
}

TEST_F(Spawning, AnEnemyStandsAtItsPlaceFacingWorldMinusZUnderItsSpotsContainer) {
    const CEnemySpot& turned = *spot("Turned");
    const CTank& tank = *turned.tankList[0];
    EXPECT_NEAR(glm::distance(tank.transform().position(), turned.spawnPlaces[0]->transform().position()), 0, 1e-4f);
    // The spot's 90 degree turn takes the offset (2, 0, 0) to (0, 0, -2), and from (3, 0, 48) that
    // gives z = 46.
    EXPECT_NEAR(glm::distance(tank.transform().position(), Vector3(3, 0, 46)), 0, 1e-4f)
        << "the place's offset turned with its spot";
    // Spot and place together would face 135 degrees; the expected 180 shows that neither turn
    // decides an enemy's facing.
    EXPECT_LT(Engine::Quaternions::Angle(tank.transform().rotation(), Engine::Quaternions::Euler(0, 180, 0)), 0.01f);
    EXPECT_EQ(tank.transform().parent(), turned.container.TryGet());
}

TEST_F(Spawning, AnEnemyIsMarkedGivenItsStatsRowItsBodyMaterialAndTheMoneyItIsWorth) {
    const auto* materials = config->TankMaterialsCfg();
    const CTank& ot = *spot("Mixed")->tankList[1];
    const CTank& boss = *spot("Mixed")->tankList[0];
    const CTank& aoe = *spot("Turned")->tankList[0];
    EXPECT_EQ(ot.side.Value(), ESide::enemy);
    EXPECT_EQ(ot.unitType.Value(), EUnitType::Normal);
    EXPECT_EQ(boss.unitType.Value(), EUnitType::Boss);
    const UnitStats& row = config->EnemyStats()->Stats.front();
    // Guards the comparison below, which takes the first row of the config to be that of a level 1
    // tank.
    ASSERT_EQ(row.lvl, 1);
    EXPECT_EQ(ot.stats.Value(), row);
    EXPECT_EQ(boss.stats.Value(), config->BossStatsConfig()->Stats.front().stats);
    EXPECT_EQ(Body(ot), materials->enemyOtMat.TryGet());
    EXPECT_EQ(Body(aoe), materials->enemyAoeMat.TryGet());
    EXPECT_EQ(Body(boss), materials->bossMat.TryGet()) << "a boss's body, whatever its kind";
    EXPECT_NE(ot.rendColor->trackRenderer->sharedMaterial(), materials->bossMat.TryGet()) << "tracks keep theirs";
    auto* economy = Managers::Resolve<Quarvin::Ostrand::_Scripts::_Managers::MEconomyHelper>();
    // Rounded down to whole money: a coefficient of 0.5 and a cheapest weapon of 5 would give 2.
    // The cost is read before the price ids change below, so it is still the one that held at
    // spawn.
    const float worth = std::floor(config->Economy()->killEnemyCoeff * static_cast<float>(economy->GetMinWeaponCost()));
    EXPECT_EQ(ot.moneyForKill, worth);
    EXPECT_EQ(boss.moneyForKill, worth) << "a boss is worth the same";
    // Both price ids move, because the worth was worked out from the cheapest weapon; the amount
    // already stored on the tank must not follow.
    data()->otPriceId.Value(5);
    data()->aoePriceId.Value(5);
    EXPECT_EQ(ot.moneyForKill, worth) << "fixed at spawn";
}

TEST_F(Spawning, AContainerFillsItsSpotsOnTheNextLoadedLevelAndNotTwiceForOneValue) {
    ASSERT_FALSE(world()->LevelLoaded.Value()) << "the round's launch lowered it";
    Engine::GameObject* go = Engine::GameObject::Create("Late", level()->tr.TryGet());
    CBattleContainer* late = go->AddComponent<CBattleContainer>();
    Frames(2);
    // The container is added while LevelLoaded is false, and two frames alone must not make it
    // spawn.
    EXPECT_EQ(late->enemiesList.Count(), 0);
    world()->LevelLoaded.Value(true);
    EXPECT_EQ(late->enemiesList.Count(), 7);
    // Writing the value it already holds must not count as another loaded level, or the count
    // would rise to 14.
    world()->LevelLoaded.Value(true);
    EXPECT_EQ(late->enemiesList.Count(), 7);
    world()->LevelLoaded.Value(false);
}

class BrokenLevel : public TestSupport::BattleTest {
protected:
    // Four cases: a spot without places, a spot with one place of level 99 beside a good one, a
    // spot whose single boss id cannot be filled, and a sound spot that must come through
    // untouched.
    void SetUp() override {
        BootOn({{"Broken",
                 TestSupport::BattleLevel(
                     "Broken", {{"Empty", {0, 0, 10}, {}},
                                {"OneBad", {0, 0, 20}, {NormalPlace("ot", 99, {0, 0, 1}), NormalPlace("ot", 1, {1, 0, 1})}},
                                {"NoBossRow", {0, 0, 30}, {BossPlace(7, {0, 0, 1})}},
                                {"Fine", {0, 0, 40}, {NormalPlace("aoe", 2, {0, 0, 1})}}})}});
    }
};

TEST_F(BrokenLevel, EachBadPartIsReportedOnceWithItsLevelAndSkippedAndTheRoundGoesOn) {
    EXPECT_EQ(ErrorsContaining("Broken(Clone): Empty:"), 1);
    EXPECT_EQ(ErrorsContaining("Broken(Clone): OneBad/Place_0:"), 1);
    EXPECT_EQ(ErrorsContaining("Broken(Clone): NoBossRow/Place_0:"), 1);
    EXPECT_EQ(ErrorsContaining("OneBad/Place_1"), 0);
    EXPECT_EQ(spot("OneBad")->tankList.Count(), 1) << "the spot's good place is filled";
    // The bad place leaves the spot's own list too, so index 0 is now the place that was second in
    // the data.
    EXPECT_EQ(spot("OneBad")->spawnPlaces.size(), 1u);
    EXPECT_EQ(spot("Fine")->tankList.Count(), 1);
    std::vector<std::string> spots;
    for (const auto& s : container()->EnemySpotsList)
        spots.push_back(s->gameObject().Name());
    // Empty and NoBossRow end up without an enemy and are taken out of the level's list, while
    // OneBad stays because one of its places was filled.
    EXPECT_EQ(spots, (std::vector<std::string>{"OneBad", "Fine"})) << "the column does not wait at a spot it cannot clear";
    EXPECT_EQ(container()->enemiesList.Count(), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
    // Starting the fight and running on for 30 frames shows that the remaining spots are enough
    // for a round.
    game()->FightClicked.Execute();
    Frames(30);
    EXPECT_TRUE(game()->ActiveGameplay.Value()) << "the round goes on";
}

} // namespace
