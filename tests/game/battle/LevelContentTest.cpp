// The battle part of every shipped level holds what the battle relies on: one column that moves,
// with its bar; four active cameras; spots near the path, in order along it and apart, each with
// places the tables can fill and close enough for the start tank to reach from where the column
// stops.
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/spline/SplinePath.h"
#include "game/battle/CHealthBarView.h"
#include "game/battle/CSpawnPlace.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"

#include <gtest/gtest.h>

namespace {

using namespace Quarvin::Pavrel::Components;
using namespace Quarvin::Ostrand;
using DataContainers::ESide;
using DataContainers::ETankType;
using DataContainers::EUnitType;
using Engine::Vector3;

// Instantiates each level named in the shipped level list and checks it against the shipped
// configs, without booting the game or playing a round. The level name is the test parameter,
// gathered by ShippedLevels() while the tests are registered. The test walks the spots in order,
// works out from the spline where the column would stop for each, moves the start tank's offset to
// that point and measures the reach to the enemy places from there. The config pointers stay
// usable until the destructor unloads the resources.
class ShippedLevel : public ::testing::TestWithParam<std::string> {
protected:
    ShippedLevel() {
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply();
        core = Engine::Resources::Load<Configs::CoreConfig>("Configs/CoreConfig");
        visuals = Engine::Resources::Load<ItemVisualConfig>("Configs/ItemVisualConfig");
        enemies = Engine::Resources::Load<EnemyStatsConfig>("Configs/EnemyStatsConfig");
        bosses = Engine::Resources::Load<BossStatsConfig>("Configs/BossStatsConfig");
        players = Engine::Resources::Load<PlayerStatsConfig>("Configs/PlayerStatsConfig");
    }
    // The destructor's body runs before the members are destroyed, so the resources are unloaded
    // while the runtime still exists.
    ~ShippedLevel() override { Engine::Resources::UnloadAll(); }

    // Returns an empty string for a usable place and the reason otherwise, so that comparing with
    // "" prints the reason. Both a template and a stats row are needed. Boss ids count from 0 and
    // tank levels from 1: with five templates, ids 0 to 4 and levels 1 to 5 have one.
    std::string CheckPlace(const CSpawnPlace& p) const {
        if (p.unitType == EUnitType::Boss) {
            const bool model = p.bossId >= 0 && p.bossId < static_cast<int>(visuals->bossPrefabs.size());
            bool row = false;
            for (const auto& r : bosses->Stats)
                row = row || r.bossId == p.bossId;
            return model && row ? "" : "boss " + std::to_string(p.bossId) + " has no template or row";
        }
        if (p.unitType != EUnitType::Normal) return "a place that is neither Normal nor Boss";
        const auto& list = p.typeLvl.type == ETankType::ot ? visuals->otItems : visuals->aoeItems;
        bool row = false;
        for (const auto& r : enemies->Stats)
            row = row || (r.type == p.typeLvl.type && r.lvl == p.typeLvl.lvl);
        const bool model = p.typeLvl.lvl >= 1 && p.typeLvl.lvl <= static_cast<int>(list.size());
        return model && row ? "" : "level " + std::to_string(p.typeLvl.lvl) + " has no template or row";
    }
    float StartTankRange() const {
        for (const auto& r : players->Stats)
            if (r.type == core->startCellData.type && r.lvl == core->startCellData.lvl) return r.range;
        // No row for the start tank gives 0, which the test's ASSERT_GT turns into a failure
        // before the range is used.
        return 0;
    }

    Engine::Runtime runtime;
    Configs::CoreConfig* core = nullptr;
    ItemVisualConfig* visuals = nullptr;
    EnemyStatsConfig* enemies = nullptr;
    BossStatsConfig* bosses = nullptr;
    PlayerStatsConfig* players = nullptr;
};

TEST_P(ShippedLevel, HoldsAPlayableBattle) {
    auto* prefab = Engine::Resources::Load<DataContainers::CLevelData>("Levels/" + GetParam());
    ASSERT_TRUE(prefab);
    DataContainers::CLevelData* level = Engine::Instantiate(*prefab);
    runtime.Step();
    ASSERT_TRUE(level->player && level->battleContainer && level->cams && level->splineComputer &&
                level->grid);
    const CPlayer& column = *level->player;
    EXPECT_GT(column.followSpeed.Value(), 0) << "a column that does not move never reaches a spot";
    int columnBars = 0;
    for (CHealthBarView* bar : Engine::GameObject::FindObjectsOfType<CHealthBarView>())
        columnBars += bar->side == ESide::player;
    EXPECT_EQ(columnBars, 1);
    ASSERT_EQ(level->cams->cams.size(), 4u) << "player, boss, start and end cameras, all active";

    const Engine::SplinePath& path = *level->splineComputer;
    const float stop = core->stopDistance;
    const Vector3 start = column.tr->position();
    // A negative id becomes a huge index in the cast, and at() then throws instead of reading
    // outside the cells.
    const CCell& startCell = *level->grid->cells.at(static_cast<std::size_t>(core->startCellData.id));
    const Vector3 startTankOffset = startCell.transform().position() - start;
    const float range = StartTankRange();
    ASSERT_GT(range, 0);
    const auto& spots = level->battleContainer->EnemySpotsList;
    ASSERT_FALSE(spots.empty());
    // Starting from zero makes the first spot obey the same rules: the column must travel some way
    // before stopping, and the spot must lie farther from the start than the stop distance.
    double lastStopAt = 0;
    float lastDistance = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const CEnemySpot& spot = *spots[i];
        SCOPED_TRACE(GetParam() + " " + spot.gameObject().Name());
        const Vector3 at = spot.tr->position();
        // Where the column first comes within the stop distance of the spot.
        double stopAt = -1;
        // Samples the path in steps of 1/4000 and ends at the first hit, since stopAt is then no
        // longer negative; s = 1000 would give 0.25. If no sample is near enough it stays -1 and
        // the assertion below fails.
        for (int s = 0; s <= 4000 && stopAt < 0; ++s)
            if (glm::distance(path.EvaluatePosition(s / 4000.0), at) <= stop) stopAt = s / 4000.0;
        ASSERT_GE(stopAt, 0) << "the spot lies beyond the stop distance of the path";
        EXPECT_LT(stopAt, 0.95) << "the round is won at 95 % of the path";
        EXPECT_GT(stopAt, lastStopAt) << "spots come in the order of their distance from the start";
        // Distances are straight lines from the start. With a stop distance of 10 and the previous
        // spot 30 away, this one must be more than 40 away, which also puts the two spots more
        // than 10 apart.
        EXPECT_GT(glm::distance(at, start), lastDistance + stop)
            << "apart from the previous spot and the start";
        lastStopAt = stopAt;
        lastDistance = glm::distance(at, start);
        ASSERT_FALSE(spot.spawnPlaces.empty());
        const Vector3 startTank = path.EvaluatePosition(stopAt) + startTankOffset;
        for (const auto& place : spot.spawnPlaces) {
            EXPECT_EQ(CheckPlace(*place), "") << place->gameObject().Name();
            // Half a unit is kept in reserve: a range of 8 allows places up to 7.5 from the start
            // tank.
            EXPECT_LE(glm::distance(place->tr->position(), startTank), range - 0.5f)
                << place->gameObject().Name() << " is out of the start tank's reach";
        }
    }
}

// Runs outside the fixture, so it needs a runtime and resource root of its own. The names are
// copied before UnloadAll, as the config they come from goes with it; a config that fails to load
// gives an empty list and so no level tests.
std::vector<std::string> ShippedLevels() {
    Engine::Runtime runtime;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    auto* levels = Engine::Resources::Load<Configs::LevelsConfig>("Configs/LevelsConfig");
    std::vector<std::string> names = levels ? levels->Levels : std::vector<std::string>{};
    Engine::Resources::UnloadAll();
    return names;
}

// The level names serve as test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Battle, ShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param; });

} // namespace
