// The shipped configuration: every asset loads as its class and the cross-references hold; each
// check of the cross-references catches the fault it is there for.
#include "ShellDataFixture.h"

#include "app/AppManagers/ConfigCheck.h"
#include "app/Configs/BossStatsConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/EnemyStatsConfig.h"
#include "app/Configs/FXConfig.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PlayerStatsConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/Configs/SoundsConfig.h"
#include "app/Configs/TankAnimConfigFromChest.h"
#include "app/Configs/TankMaterialsConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "app/Configs/UpgradesConfig.h"
#include "app/Configs/VibrationsConfig.h"

#include <algorithm>

namespace {

namespace O = Quarvin::Ostrand;
namespace Configs = Quarvin::Ostrand::Configs;
using O::AppManagers::ConfigCheck;
using O::DataContainers::ETankType;
using O::DataContainers::UnitStats;

// Loads Configs/<name> below the resources root as a T. A missing asset or one of another class
// marks the test as failed but does not end it, because a fatal assertion cannot be used in a
// function that returns a value. The caller may therefore get null and must assert before it reads
// through the pointer.
template <class T> T* Shipped(const char* name) {
    T* asset = Engine::Resources::Load<T>(std::string("Configs/") + name);
    EXPECT_NE(asset, nullptr) << name;
    return asset;
}

// The shipped assets, loaded afresh for each test (the fixture unloads them afterwards), so that
// a test may break one.
struct ShippedAssets {
    // The loads are default member initialisers, so a ShippedAssets has to be made inside a test
    // body: by then the fixture's constructor has set the resources root.
    Configs::CoreConfig* core = Shipped<Configs::CoreConfig>("CoreConfig");
    O::EconomyConfig* economy = Shipped<O::EconomyConfig>("EconomyConfig");
    Configs::LevelsConfig* levels = Shipped<Configs::LevelsConfig>("LevelsConfig");
    O::UpgradesConfig* upgrades = Shipped<O::UpgradesConfig>("UpgradesConfig");
    O::ItemVisualConfig* itemVisual = Shipped<O::ItemVisualConfig>("ItemVisualConfig");
    O::PlayerStatsConfig* playerStats = Shipped<O::PlayerStatsConfig>("PlayerStatsConfig");
    O::EnemyStatsConfig* enemyStats = Shipped<O::EnemyStatsConfig>("EnemyStatsConfig");
    O::BossStatsConfig* bossStats = Shipped<O::BossStatsConfig>("BossStatsConfig");
    Configs::DynamicDifficultyConfig* dynamicDifficulty =
        Shipped<Configs::DynamicDifficultyConfig>("DynamicDifficultyConfig");
    O::UiBuyBtnConfig* uiBuyBtn = Shipped<O::UiBuyBtnConfig>("UiBuyBtnConfig");
    O::TankMaterialsConfig* tankMaterials = Shipped<O::TankMaterialsConfig>("TankMaterialsConfig");
    Configs::PrefabConfig* prefab = Shipped<Configs::PrefabConfig>("PrefabConfig");
    Configs::FXConfig* fx = Shipped<Configs::FXConfig>("FXConfig");

    // Gathers the pointers as they stand at the time of the call. A test that sets one of them to
    // null or changes an asset must do so before calling this, and the next call shows the change.
    ConfigCheck::Assets Assets() const {
        // The list is positional, so its order must follow the member order of
        // ConfigCheck::Assets.
        return {core,      economy,           levels,   upgrades,      itemVisual, playerStats, enemyStats,
                bossStats, dynamicDifficulty, uiBuyBtn, tankMaterials, prefab,     fx};
    }
};

class ShippedConfiguration : public TestSupport::ShellDataTest {};

TEST_F(ShippedConfiguration, HoldsTogether) {
    ShippedAssets shipped;
    // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
    // print the problems themselves.
    EXPECT_EQ(ConfigCheck::ProblemsWithLevels(shipped.Assets()), std::vector<std::string>{});
    // Both lists run by tank level, so a tank template added without its material shows here as a
    // difference in length.
    EXPECT_EQ(shipped.itemVisual->otItems.size(), shipped.tankMaterials->playerMatOt.size());
    // Pins the number of reflected fields. Adding or removing an effect field fails here until the
    // number is changed with it.
    EXPECT_EQ(Configs::FXConfig::StaticType().fields.size(), 13u);
    EXPECT_GE(shipped.core->startCellData.lvl, 1);
    EXPECT_GT(shipped.dynamicDifficulty->DynDifStartLevel.Value(), 1);
    // Rewards and levels are matched one to one: a level added to the list needs a reward as well.
    EXPECT_EQ(shipped.economy->levelRewards.size(), shipped.levels->Levels.size());
}

TEST_F(ShippedConfiguration, EverySoundAndVibrationKindIsConfigured) {
    auto* sounds = Shipped<Configs::SoundsConfig>("SoundsConfig");
    auto* vibrations = Shipped<Configs::VibrationsConfig>("VibrationsConfig");
    ASSERT_NE(Shipped<O::TankAnimConfigFromChest>("TankAnimConfigFromChest"), nullptr);
    // The loops below read through both pointers, so the test has to end here if either is null.
    ASSERT_TRUE(sounds && vibrations);
    // The kinds are listed by hand. A kind added to the enum is checked only once it is added to
    // this list too.
    for (auto kind : {Configs::SoundTypes::UIButtonClick, Configs::SoundTypes::LevelCompleted,
                      Configs::SoundTypes::LevelFailed, Configs::SoundTypes::Collision}) {
        // Fatal on purpose, since the lookups that follow need the entry to exist. The kind is
        // printed as its number.
        ASSERT_TRUE(sounds->sounds.contains(kind)) << static_cast<int>(kind);
        EXPECT_TRUE(sounds->sounds.at(kind).clip) << static_cast<int>(kind);
        // Volume has to lie above 0 and at most at 1, so a configured but silent sound counts as a
        // fault.
        EXPECT_GT(sounds->sounds.at(kind).volume, 0.0f);
        EXPECT_LE(sounds->sounds.at(kind).volume, 1.0f);
    }
    for (auto kind : {Configs::VibrationsTypes::UIButtonClick, Configs::VibrationsTypes::RoundWin,
                      Configs::VibrationsTypes::RoundLose}) {
        ASSERT_TRUE(vibrations->vibrations.contains(kind)) << static_cast<int>(kind);
        const Configs::VibrationParameters& pulse = vibrations->vibrations.at(kind);
        // Duration and strength are checked only for custom pulses; other entries may hold any
        // numbers there.
        if (!pulse.useCustom) continue;
        EXPECT_GT(pulse.duration, 0);
        // Strength must be within 1 to 255, both ends allowed.
        EXPECT_GE(pulse.strength, 1);
        EXPECT_LE(pulse.strength, 255);
    }
    // Winning and losing a round must use custom pulses, which the loop alone would not notice
    // because it skips the others. The entries are known to exist, as the loop has asserted both
    // kinds.
    EXPECT_TRUE(vibrations->vibrations.at(Configs::VibrationsTypes::RoundWin).useCustom);
    EXPECT_TRUE(vibrations->vibrations.at(Configs::VibrationsTypes::RoundLose).useCustom);
}

// The start-up check only looks for the level files, which keeps it fast; it still names a level
// without a template.
TEST_F(ShippedConfiguration, TheStartUpCheckFindsALevelWithoutTemplate) {
    ShippedAssets shipped;
    // The untouched assets must give no problem first; only then does the exact list below prove
    // that the added level is the one cause.
    EXPECT_EQ(ConfigCheck::Problems(shipped.Assets()), std::vector<std::string>{});
    // This changes the loaded asset itself, not a copy, and the change lasts until the fixture
    // unloads the resources.
    shipped.levels->Levels.push_back("Level_99");
    EXPECT_EQ(ConfigCheck::Problems(shipped.Assets()),
              std::vector<std::string>{"LevelsConfig.Levels: \"Level_99\" has no template Levels/Level_99"});
}

void RemoveRow(std::vector<UnitStats>& rows, ETankType type, int lvl) {
    // Removes all rows of this kind and level. If none matches, the list stays as it was and the
    // fault case using it fails, because the expected problem is not reported.
    std::erase_if(rows, [&](const UnitStats& r) { return r.type == type && r.lvl == lvl; });
}

struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    // Receives the whole ShippedAssets, so a case can alter an asset's content or replace the
    // pointer itself, as NoCore does.
    std::function<void(ShippedAssets&)> breakIt;
    // A part of the expected message, long enough to tell this fault from others.
    const char* problem;
};
class ConfigFault : public ShippedConfiguration, public ::testing::WithParamInterface<FaultCase> {};
TEST_P(ConfigFault, IsNamed) {
    ShippedAssets shipped;
    // The fault goes in before Assets() is called, otherwise a pointer set to null would not reach
    // the check.
    GetParam().breakIt(shipped);
    const std::vector<std::string> problems = ConfigCheck::ProblemsWithLevels(shipped.Assets());
    // One matching message is enough, since a single fault may lead to further problems. The inner
    // lambda needs no capture because GetParam is static; on failure the whole list is printed.
    EXPECT_TRUE(
        std::any_of(problems.begin(), problems.end(),
                    [](const std::string& p) { return p.find(GetParam().problem) != std::string::npos; }))
        << "no \"" << GetParam().problem << "\" in " << ::testing::PrintToString(problems);
}
INSTANTIATE_TEST_SUITE_P(
    Faults, ConfigFault,
    ::testing::Values(
        FaultCase{"StartCellOfLevelZero", [](ShippedAssets& a) { a.core->startCellData.lvl = 0; },
                  "CoreConfig.startCellData.lvl"},
        FaultCase{"EmptyFightTimeCurve", [](ShippedAssets& a) { a.core->fightTimeCurve = {}; },
                  "CoreConfig.fightTimeCurve: expected a positive value at level index 0"},
        FaultCase{"AttackCurveDownToZeroAtTheLastLevel",
                  [](ShippedAssets& a) {
                      // With ten levels this is 9, the index named in the expected message. The
                      // curve starts at 3 and reaches 0 exactly there, so the case shows that the
                      // last level is checked too.
                      const float last = static_cast<float>(a.levels->Levels.size() - 1);
                      a.core->enemyAttCurve = Engine::AnimationCurve({{0, 3, 0, 0}, {last, 0, 0, 0}});
                  },
                  "CoreConfig.enemyAttCurve: expected a positive value at level index 9"},
        FaultCase{"DifficultyAllZero",
                  [](ShippedAssets& a) {
                      a.dynamicDifficulty->LooseEnemyHpMultiplier.Value(0);
                      a.dynamicDifficulty->DynDifStartLevel.Value(0);
                  },
                  "DynamicDifficultyConfig.LooseEnemyHpMultiplier"},
        FaultCase{"MissingStatsRow",
                  [](ShippedAssets& a) { RemoveRow(a.playerStats->Stats, ETankType::aoe, 8); },
                  "PlayerStatsConfig.Stats: expected one row (aoe, 8), found 0"},
        FaultCase{"TwiceTheSameRow",
                  [](ShippedAssets& a) { a.playerStats->Stats.push_back(a.playerStats->Stats.front()); },
                  "PlayerStatsConfig.Stats: expected one row (ot, 1), found 2"},
        FaultCase{"RowWithoutTemplate",
                  [](ShippedAssets& a) {
                      // A copy of the valid row (ot, 1) keeps its other values usable. Only the
                      // level, 9 where templates end at 8, makes it wrong.
                      UnitStats row = a.playerStats->Stats.front();
                      row.lvl = 9;
                      a.playerStats->Stats.push_back(row);
                  },
                  "no tank template has this kind and level"},
        FaultCase{"RowThatNeverFires", [](ShippedAssets& a) { a.playerStats->Stats[3].attackTime = 0; },
                  "attackTime must be above 0"},
        FaultCase{"MaterialListShort", [](ShippedAssets& a) { a.tankMaterials->playerMatOt.pop_back(); },
                  "TankMaterialsConfig.playerMatOt: expected one material per level (8), found 7"},
        FaultCase{"TemplateListLongerThanTheRows",
                  [](ShippedAssets& a) { a.itemVisual->aoeItems.push_back(a.itemVisual->aoeItems.back()); },
                  "PlayerStatsConfig.Stats: expected one row (aoe, 9), found 0"},
        FaultCase{"MissingTankTemplate", [](ShippedAssets& a) { a.itemVisual->otItems[2] = nullptr; },
                  "ItemVisualConfig.otItems[2]: names no template"},
        FaultCase{"MissingEffect", [](ShippedAssets& a) { a.fx->FX_Hit = nullptr; },
                  "FXConfig.FX_Hit: names no effect template"},
        FaultCase{"LevelWithoutTemplate", [](ShippedAssets& a) { a.levels->Levels.push_back("Level_99"); },
                  "has no template Levels/Level_99"},
        FaultCase{"IntervalPastTheList",
                  [](ShippedAssets& a) { a.levels->interval.y = static_cast<int>(a.levels->Levels.size()); },
                  "LevelsConfig.interval"},
        FaultCase{"BossWithoutRow", [](ShippedAssets& a) { a.bossStats->Stats.pop_back(); },
                  "boss id 1 has no BossStatsConfig row"},
        FaultCase{"EnemyWithoutRow",
                  [](ShippedAssets& a) { RemoveRow(a.enemyStats->Stats, ETankType::ot, 1); },
                  "no EnemyStatsConfig row (ot, 1)"},
        FaultCase{"BossWithoutModel", [](ShippedAssets& a) { a.itemVisual->bossPrefabs.pop_back(); },
                  "boss id 1 has no ItemVisualConfig.bossPrefabs entry"},
        FaultCase{"NoBullet", [](ShippedAssets& a) { a.prefab->bulletPrefab = nullptr; },
                  "PrefabConfig.bulletPrefab"},
        FaultCase{"NoPriceLook", [](ShippedAssets& a) { a.uiBuyBtn->aoe.maxLevel.price = nullptr; },
                  "UiBuyBtnConfig.aoe.maxLevel.price"},
        FaultCase{"FreeTanks", [](ShippedAssets& a) { a.economy->otPriceBase = 0; },
                  "EconomyConfig: the base prices"},
        FaultCase{"NewTanksPastTheTopLevel", [](ShippedAssets& a) { a.upgrades->towerLevelBase = 9; },
                  "UpgradesConfig.towerLevelBase"},
        FaultCase{"NoCore", [](ShippedAssets& a) { a.core = nullptr; }, "CoreConfig: is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
