/*
 * Gathers configuration problems in one list that small checkers append to, so that a single run
 * can report many of them. The public entry points differ only in how a level name is looked up,
 * and they all end in the Problems overload that takes a lookup. That overload reports null assets
 * first and then runs each checker only if the assets it reads are there. The template lists of
 * ItemVisualConfig set the highest level of each tank kind, and the checks of player stats,
 * materials, start cell, spawn places and new tanks measure against them.
 */
#include "app/AppManagers/ConfigCheck.h"

#include "app/AppManagers/MConfig.h"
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
#include "app/Configs/TankMaterialsConfig.h"
#include "app/Configs/UiBuyBtnConfig.h"
#include "app/Configs/UpgradesConfig.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/battle/CSpawnPlace.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

namespace Quarvin::Ostrand::AppManagers {
namespace {

using DataContainers::ETankType;
using DataContainers::UnitStats;
using ProblemList = std::vector<std::string>;

std::string KindName(ETankType type) {
    return std::string(Engine::Enums::Name(type));
}

// Formats a kind and level the way the messages show them, for example "(ot, 3)".
std::string Row(ETankType type, int lvl) {
    return "(" + KindName(type) + ", " + std::to_string(lvl) + ")";
}

// The highest level of a kind: the length of its template list.
int MaxLevel(const ItemVisualConfig& items, ETankType type) {
    // Levels count from 1, so the list's length is also the last valid level. Every kind but ot
    // gets the aoe length, none included, so a caller to whom none matters has to test for it
    // first.
    return static_cast<int>(type == ETankType::ot ? items.otItems.size() : items.aoeItems.size());
}

// Reports an empty list once, and each null entry by its index, for example
// "ItemVisualConfig.otItems[2]: names no template" for the third one.
template <class T>
void ListComplete(const std::string& where, const std::vector<Engine::Ref<T>>& list, ProblemList& out) {
    if (list.empty()) out.push_back(where + ": is empty");
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) out.push_back(where + "[" + std::to_string(i) + "]: names no template");
}

template <class T> void Present(const std::string& where, const Engine::Ref<T>& ref, ProblemList& out) {
    if (!ref) out.push_back(where + ": names no asset");
}

// Returns the count rather than a yes or no, so that a caller can tell a missing row (0) from a
// duplicate (2 or more).
int CountRows(const std::vector<UnitStats>& rows, ETankType type, int lvl) {
    return static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [&](const UnitStats& r) { return r.type == type && r.lvl == lvl; }));
}

// The tests are independent: a row with health 0 and range 0 gives two lines. Zero is refused
// along with negative values in all six fields.
void RowIsPlayable(const std::string& where, const UnitStats& row, ProblemList& out) {
    if (row.health <= 0) out.push_back(where + ": health must be above 0");
    if (row.damage <= 0) out.push_back(where + ": damage must be above 0");
    if (row.attackTime <= 0) out.push_back(where + ": attackTime must be above 0");
    if (row.bulletFlyTime <= 0) out.push_back(where + ": bulletFlyTime must be above 0");
    if (row.range <= 0) out.push_back(where + ": range must be above 0");
    if (row.scale <= 0) out.push_back(where + ": scale must be above 0");
}

// Checks in both directions. The first pass goes from templates to rows and finds missing and
// duplicate rows; the second goes from rows to templates and finds rows that no tank can use.
void CheckPlayerStats(const PlayerStatsConfig& stats, const ItemVisualConfig& items, ProblemList& out) {
    for (ETankType type : {ETankType::ot, ETankType::aoe}) {
        for (int lvl = 1; lvl <= MaxLevel(items, type); ++lvl) {
            const int rows = CountRows(stats.Stats, type, lvl);
            // With three ot templates and rows for levels 1, 2 and 2, this reports (ot, 2) with 2
            // rows and (ot, 3) with 0.
            if (rows != 1)
                out.push_back("PlayerStatsConfig.Stats: expected one row " + Row(type, lvl) + ", found " +
                              std::to_string(rows));
        }
    }
    for (std::size_t i = 0; i < stats.Stats.size(); ++i) {
        const UnitStats& row = stats.Stats[i];
        // The index is part of the name because duplicate rows share the same kind and level.
        const std::string where =
            "PlayerStatsConfig.Stats[" + std::to_string(i) + "] " + Row(row.type, row.lvl);
        // The test for none has to be here: MaxLevel would answer for it with the aoe length, and
        // the row would pass.
        if (row.type == ETankType::none || row.lvl < 1 || row.lvl > MaxLevel(items, row.type))
            out.push_back(where + ": no tank template has this kind and level");
        RowIsPlayable(where, row, out);
    }
}

// Length and content are checked apart. Five ot templates with four materials give one length
// line, and a null among the four gives another line with its index. The enemy and boss materials
// are single references, so they only have to be present.
void CheckMaterials(const TankMaterialsConfig& materials, const ItemVisualConfig& items, ProblemList& out) {
    auto sameLength = [&](const char* field, std::size_t length, ETankType type) {
        if (static_cast<int>(length) != MaxLevel(items, type))
            out.push_back(std::string("TankMaterialsConfig.") + field +
                          ": expected one material per level (" + std::to_string(MaxLevel(items, type)) +
                          "), found " + std::to_string(length));
    };
    sameLength("playerMatOt", materials.playerMatOt.size(), ETankType::ot);
    sameLength("playerMatAoe", materials.playerMatAoe.size(), ETankType::aoe);
    ListComplete("TankMaterialsConfig.playerMatOt", materials.playerMatOt, out);
    ListComplete("TankMaterialsConfig.playerMatAoe", materials.playerMatAoe, out);
    Present("TankMaterialsConfig.enemyOtMat", materials.enemyOtMat, out);
    Present("TankMaterialsConfig.enemyAoeMat", materials.enemyAoeMat, out);
    Present("TankMaterialsConfig.bossMat", materials.bossMat, out);
}

// Enemy strength divides by the fight-time curve and multiplies by the attack curve at the level
// index, capped at the last level: both must be positive at every index.
void CheckCurves(const Configs::CoreConfig& core, int levelCount, ProblemList& out) {
    // Samples the curve at the whole indices 0 to levelCount - 1, so values between them are not
    // looked at. With no levels nothing is sampled; CheckLevelsList reports the empty list.
    auto positive = [&](const char* field, const Engine::AnimationCurve& curve) {
        for (int i = 0; i < levelCount; ++i) {
            const float value = curve.Evaluate(static_cast<float>(i));
            // Written as "not above 0" so that NaN fails too, since every comparison with NaN is
            // false; the second test catches infinity.
            if (!(value > 0) || !std::isfinite(value)) {
                out.push_back(std::string("CoreConfig.") + field +
                              ": expected a positive value at level index " + std::to_string(i) + ", got " +
                              std::to_string(value));
                // One line per curve is enough: a curve that drops to 0 at index 12 would
                // otherwise repeat the message for the indices after it.
                return;
            }
        }
    };
    positive("fightTimeCurve", core.fightTimeCurve);
    positive("enemyAttCurve", core.enemyAttCurve);
}

// Takes the items as a pointer because they may be missing; then only the upper and lower bound of
// the start level go unchecked.
void CheckCore(const Configs::CoreConfig& core, const ItemVisualConfig* items, ProblemList& out) {
    const DataContainers::CellData& start = core.startCellData;
    if (start.type == ETankType::none)
        out.push_back("CoreConfig.startCellData.type: expected ot or aoe, got none");
    // The kind none is left out here, as it is reported above and has no template list of its own.
    // With 8 ot templates, an ot start level of 9 gives "(1 to 8), got 9".
    if (items && start.type != ETankType::none && (start.lvl < 1 || start.lvl > MaxLevel(*items, start.type)))
        out.push_back("CoreConfig.startCellData.lvl: expected a level with a tank template (1 to " +
                      std::to_string(MaxLevel(*items, start.type)) + "), got " + std::to_string(start.lvl));
    if (start.id < 0)
        out.push_back("CoreConfig.startCellData.id: expected a cell id, got " + std::to_string(start.id));
    if (core.rateUsFrequency < 1) out.push_back("CoreConfig.rateUsFrequency: must be at least 1");
    // Equal ends are accepted, so 0 to 0 passes as no delay at all.
    if (core.rndDelayTankStartAttack.min < 0 ||
        core.rndDelayTankStartAttack.min > core.rndDelayTankStartAttack.max)
        out.push_back("CoreConfig.rndDelayTankStartAttack: expected 0 <= min <= max");
    if (core.bossHpIsXPartsOfCommonTankHp < 1 || core.bossDPSIsXPartsOfCommonTankDPS < 1)
        out.push_back("CoreConfig: the boss factors must be at least 1");
    if (core.WinScreenDelay() < 0 || core.LooseScreenDelay() < 0)
        out.push_back("CoreConfig: the end-screen delays must not be negative");
}

// The interval matters only in the two modes that read it, so in other modes its values may be
// anything.
void CheckLevelsList(const Configs::LevelsConfig& levels, ProblemList& out) {
    using Mode = Configs::LevelsConfig::OnAllCompletedChoose;
    const int count = static_cast<int>(levels.Levels.size());
    if (count == 0) out.push_back("LevelsConfig.Levels: is empty");
    const bool intervalMode = levels.whenAllLevelsCompletedChoose == Mode::RandomFromInterval ||
                              levels.whenAllLevelsCompletedChoose == Mode::LoopInterval;
    // Both ends are level indices and y itself must exist: with 10 levels (3, 9) passes and (3,
    // 10) does not. With an empty list no interval can pass, so these modes then give two lines.
    if (intervalMode &&
        !(0 <= levels.interval.x && levels.interval.x <= levels.interval.y && levels.interval.y < count))
        out.push_back("LevelsConfig.interval: expected 0 <= x <= y < " + std::to_string(count) + ", got " +
                      levels.interval.ToStringRaw());
}

// What a level's enemy spawn places need: a template and a stats row of each normal enemy's kind
// and level, a boss model and a boss row of each boss id.
void CheckSpawnPlaces(const std::string& level, const Engine::GameObject& root, const ConfigCheck::Assets& a,
                      ProblemList& out) {
    using DataContainers::EUnitType;
    const auto places = root.GetComponentsInChildren<Pavrel::Components::CSpawnPlace>(true);
    if (places.empty()) out.push_back("Levels/" + level + ": has no enemy spawn place");
    for (const Pavrel::Components::CSpawnPlace* place : places) {
        const std::string where = "Levels/" + level + ": spawn place " + place->gameObject().Name();
        if (place->unitType == EUnitType::Boss) {
            const int id = place->bossId;
            // A boss id is a 0-based index into bossPrefabs: with 3 entries, 0 to 2 pass. Only the
            // range is tested here; an entry that is null is reported with the item lists.
            if (a.itemVisual && (id < 0 || id >= static_cast<int>(a.itemVisual->bossPrefabs.size())))
                out.push_back(where + ": boss id " + std::to_string(id) +
                              " has no ItemVisualConfig.bossPrefabs entry");
            // The stats row is found by its bossId field, not by position, so the rows may stand
            // in any order.
            if (a.bossStats && std::none_of(a.bossStats->Stats.begin(), a.bossStats->Stats.end(),
                                            [id](const auto& row) { return row.bossId == id; }))
                out.push_back(where + ": boss id " + std::to_string(id) + " has no BossStatsConfig row");
            // A boss place is done here; its typeLvl is not checked.
            continue;
        }
        if (place->unitType != EUnitType::Normal) {
            out.push_back(where + ": expected a Normal or Boss place");
            continue;
        }
        const ETankType type = place->typeLvl.type;
        const int lvl = place->typeLvl.lvl;
        // The enemy spawning takes the aoe templates for any kind but ot.
        const ETankType templates = type == ETankType::ot ? ETankType::ot : ETankType::aoe;
        if (a.itemVisual && (lvl < 1 || lvl > MaxLevel(*a.itemVisual, templates)))
            out.push_back(where + ": no tank template " + Row(templates, lvl));
        // Looks for the place's own kind, not the one mapped for templates: a place of kind none
        // and level 2 needs an aoe template of level 2 but a stats row (none, 2). Unlike the
        // player's rows, duplicates are not reported.
        if (a.enemyStats && CountRows(a.enemyStats->Stats, type, lvl) == 0)
            out.push_back(where + ": no EnemyStatsConfig row " + Row(type, lvl));
    }
}

void CheckDynamicDifficulty(const Configs::DynamicDifficultyConfig& d, ProblemList& out) {
    // Below x = 1 the multiplier is LooseEnemyHpMultiplier: at 0 the enemies would have no hit points.
    if (!(d.LooseEnemyHpMultiplier.Value() > 0))
        out.push_back(
            "DynamicDifficultyConfig.LooseEnemyHpMultiplier: must be above 0, or enemies get no hit points");
    // Zero is accepted for both streak multipliers, unlike the value above.
    if (d.WinStreakHealthMultiplier.Value() < 0 || d.LooseStreakHealthMultiplier.Value() < 0)
        out.push_back("DynamicDifficultyConfig: the streak multipliers must not be negative");
    if (d.DynDifStartLevel.Value() < 1)
        out.push_back("DynamicDifficultyConfig.DynDifStartLevel: is a level number, 1 or more");
}

// Only the base prices must be above 0; price steps, starting money and rewards may be 0.
void CheckEconomy(const EconomyConfig& e, ProblemList& out) {
    if (e.otPriceBase < 1 || e.aoePriceBase < 1)
        out.push_back("EconomyConfig: the base prices must be at least 1");
    if (e.otPriceDelta < 0 || e.aoePriceDelta < 0)
        out.push_back("EconomyConfig: the price steps must not be negative");
    if (e.startMoney < 0) out.push_back("EconomyConfig.startMoney: must not be negative");
    // Gives one line for the whole list however many rewards are negative, and an empty list
    // passes.
    if (std::any_of(e.levelRewards.begin(), e.levelRewards.end(), [](int r) { return r < 0; }))
        out.push_back("EconomyConfig.levelRewards: rewards must not be negative");
}

// Two buttons with three looks of two assets each make 12 references, named by their path, such as
// "UiBuyBtnConfig.ot.colored.btn".
void CheckBuyButtons(const UiBuyBtnConfig& b, ProblemList& out) {
    const std::pair<const char*, const UiBuyBtnSettings*> buttons[] = {{"ot", &b.ot}, {"aoe", &b.aoe}};
    for (const auto& [name, settings] : buttons) {
        const std::pair<const char*, const UiBuyBtnData*> looks[] = {{"colored", &settings->colored},
                                                                     {"grayscale", &settings->grayscale},
                                                                     {"maxLevel", &settings->maxLevel}};
        for (const auto& [look, data] : looks) {
            const std::string where = std::string("UiBuyBtnConfig.") + name + "." + look;
            Present(where + ".btn", data->btn, out);
            Present(where + ".price", data->price, out);
        }
    }
}

// Walks the registered field list of FXConfig instead of naming each effect, so a newly registered
// template field is checked with no change here.
void CheckEffects(const Configs::FXConfig& fx, ProblemList& out) {
    for (const Engine::FieldInfo& field : Configs::FXConfig::StaticType().fields) {
        // Only single object references count as effects. This test also makes the cast below
        // valid, as the field's address comes without a type.
        if (field.type != typeid(Engine::Ref<Engine::GameObject>)) continue;
        // The const_cast only serves to call address; the field is read and not written.
        auto* effect = static_cast<const Engine::Ref<Engine::GameObject>*>(
            field.address(const_cast<Configs::FXConfig*>(&fx)));
        if (!*effect) out.push_back("FXConfig." + field.name + ": names no effect template");
    }
}

void CheckPrefabs(const Configs::PrefabConfig& p, ProblemList& out) {
    Present("PrefabConfig.bulletPrefab", p.bulletPrefab, out);
    Present("PrefabConfig.chest", p.chest, out);
    Present("PrefabConfig.FloatingTextPref", p.FloatingTextPref, out);
}

// Asks GetTowerPower(0) for the level of a new tank, so that the check follows the configuration's
// own calculation.
void CheckUpgrades(const UpgradesConfig& u, const ItemVisualConfig* items, ProblemList& out) {
    const int newTank = u.GetTowerPower(0);
    if (newTank < 1)
        out.push_back("UpgradesConfig.towerLevelBase: new tanks would have level " + std::to_string(newTank));
    // One level serves both kinds, so the shorter list decides: with 8 ot and 6 aoe templates,
    // level 7 is reported.
    if (items && (newTank > MaxLevel(*items, ETankType::ot) || newTank > MaxLevel(*items, ETankType::aoe)))
        out.push_back("UpgradesConfig.towerLevelBase: no tank template for new tanks of level " +
                      std::to_string(newTank));
}

bool LevelFileExists(const std::string& name) {
    // Passing an error code selects the overload that does not throw, so a path that cannot be
    // examined counts as no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(Engine::Resources::Root() / "Levels" / (name + ".json"), ignored);
}

void Missing(const char* name, const void* asset, ProblemList& out) {
    if (!asset) out.push_back(std::string(name) + ": is missing");
}

} // namespace

// The values fill Assets by position, so their order must follow its members. Assets holds plain
// pointers and owns nothing: the configuration assets must outlive it.
ConfigCheck::Assets ConfigCheck::Of(const MConfig& config) {
    return {config.Core(),
            config.Economy(),
            config.Levels(),
            config.Upgrades(),
            config.ItemVisualConfig(),
            config.PlayerStats(),
            config.EnemyStats(),
            config.BossStatsConfig(),
            config.DynamicDifficultyConfig(),
            config.UiBuyBtnConfig(),
            config.TankMaterialsCfg(),
            config.Prefab(),
            config.FX()};
}

// Returns an empty list when nothing is wrong. The lines come in the order of the checks below,
// missing assets first.
std::vector<std::string> ConfigCheck::Problems(const Assets& a, const LevelLookup& levelTemplate) {
    ProblemList out;
    Missing("CoreConfig", a.core, out);
    Missing("EconomyConfig", a.economy, out);
    Missing("LevelsConfig", a.levels, out);
    Missing("UpgradesConfig", a.upgrades, out);
    Missing("ItemVisualConfig", a.itemVisual, out);
    Missing("PlayerStatsConfig", a.playerStats, out);
    Missing("EnemyStatsConfig", a.enemyStats, out);
    Missing("BossStatsConfig", a.bossStats, out);
    Missing("DynamicDifficultyConfig", a.dynamicDifficulty, out);
    Missing("UiBuyBtnConfig", a.uiBuyBtn, out);
    Missing("TankMaterialsConfig", a.tankMaterials, out);
    Missing("PrefabConfig", a.prefab, out);
    Missing("FXConfig", a.fx, out);
    // A check that compares two assets runs only when both are there; a missing one has its line
    // already, and comparing against nothing would add a misleading line for each row.
    if (a.itemVisual) {
        ListComplete("ItemVisualConfig.otItems", a.itemVisual->otItems, out);
        ListComplete("ItemVisualConfig.aoeItems", a.itemVisual->aoeItems, out);
        // ListComplete is not used here because it reports an empty list, whereas having no boss
        // templates is accepted unless a spawn place asks for one.
        for (std::size_t i = 0; i < a.itemVisual->bossPrefabs.size(); ++i)
            if (!a.itemVisual->bossPrefabs[i])
                out.push_back("ItemVisualConfig.bossPrefabs[" + std::to_string(i) + "]: names no template");
        if (a.playerStats) CheckPlayerStats(*a.playerStats, *a.itemVisual, out);
        if (a.tankMaterials) CheckMaterials(*a.tankMaterials, *a.itemVisual, out);
    }
    if (a.core) CheckCore(*a.core, a.itemVisual, out);
    if (a.levels) {
        CheckLevelsList(*a.levels, out);
        if (a.core) CheckCurves(*a.core, static_cast<int>(a.levels->Levels.size()), out);
        for (const std::string& name : a.levels->Levels) {
            // Without a lookup, root stays null: the name is then checked by its file alone and
            // the spawn places are skipped. With a lookup, null means that the template is
            // missing.
            const Engine::GameObject* root = levelTemplate ? levelTemplate(name) : nullptr;
            const bool present = levelTemplate ? root != nullptr : LevelFileExists(name);
            if (!present)
                out.push_back("LevelsConfig.Levels: \"" + name + "\" has no template Levels/" + name);
            if (root) CheckSpawnPlaces(name, *root, a, out);
        }
    }
    if (a.dynamicDifficulty) CheckDynamicDifficulty(*a.dynamicDifficulty, out);
    if (a.economy) CheckEconomy(*a.economy, out);
    if (a.uiBuyBtn) CheckBuyButtons(*a.uiBuyBtn, out);
    if (a.fx) CheckEffects(*a.fx, out);
    if (a.prefab) CheckPrefabs(*a.prefab, out);
    if (a.upgrades) CheckUpgrades(*a.upgrades, a.itemVisual, out);
    return out;
}

// The null pointer makes an empty lookup, which selects the file check.
std::vector<std::string> ConfigCheck::Problems(const Assets& assets) {
    return Problems(assets, nullptr);
}

std::vector<std::string> ConfigCheck::ProblemsWithLevels(const Assets& assets) {
    return Problems(assets, [](const std::string& name) -> const Engine::GameObject* {
        // An exception leaving this lookup would end the whole check; as null, the level gets its
        // line and the next ones are still checked.
        try {
            return Engine::Resources::Load<Engine::GameObject>("Levels/" + name);
        } catch (const Engine::AssetError&) {
            return nullptr; // reported where the level is loaded; here it only counts as missing
        }
    });
}

} // namespace Quarvin::Ostrand::AppManagers
