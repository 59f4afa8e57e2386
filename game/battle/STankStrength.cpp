// Enemy strength made from the player's power and record on Fight, and the money of each hit.
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/common/MPool.h"
#include "framework/studio/U.h"
#include "game/battle/CBullet.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CFloatingText.h"
#include "game/battle/CHealth.h"
#include "game/battle/CSpawnPlace.h"
#include "game/battle/DebugLine.h"
#include "game/battle/STank.h"

#include <algorithm>
#include <cmath>

namespace Quarvin::Pavrel::Systems {

using Components::CBullet;
using Components::CEnemySpot;
using Components::CTank;
using Ostrand::DataContainers::ESide;
using Ostrand::DataContainers::EUnitType;

// Counts the level's strength in units of one normal tank. A Normal place adds 1, a Boss place
// adds bossHpIsXPartsOfCommonTankHp, and other unit types add nothing. With a boss weight of 5,
// three normal places and one boss make 8 parts.
int STank::GetEnemiesAmount(const std::vector<Engine::Ref<CEnemySpot>>& spots) const {
    int parts = 0;
    for (const Engine::Ref<CEnemySpot>& spot : spots) {
        if (!spot) continue;
        for (const auto& place : spot->spawnPlaces) {
            if (!place) continue;
            if (place->unitType == EUnitType::Normal)
                parts += 1;
            else if (place->unitType == EUnitType::Boss)
                parts += _core->bossHpIsXPartsOfCommonTankHp;
        }
    }
    return parts;
}

// The curve is read at the level index, held at the last entry of Levels: with 10 levels, a Level
// of 14 reads it at 9. Without a level config the count is 1, so the index never goes above 0.
float STank::CalcFromCurve(const Engine::AnimationCurve& curve) const {
    const int count = _lvlConfig ? static_cast<int>(_lvlConfig->Levels.size()) : 1;
    const int i = std::min(_data->Level.Value(), count - 1);
    DebugLine::Write("<color=#{0}> [SetEnemyDps] curve lv: {1} </color>", U::C::blue, i);
    return curve.Evaluate(static_cast<float>(i));
}

// A boss takes as many shares as GetEnemiesAmount counted for it, so the shares of one level add
// up to the whole.
int STank::GetBossHpCoeff(const CTank& t) const {
    return t.unitType.Value() == EUnitType::Boss ? _core->bossHpIsXPartsOfCommonTankHp : 1;
}

// Damage has its own boss weight, so it can be tuned without changing the number of parts the
// level counts.
int STank::GetBossDPSCoeff(const CTank& t) const {
    return t.unitType.Value() == EUnitType::Boss ? _core->bossDPSIsXPartsOfCommonTankDPS : 1;
}

// Level counts from 0 and the start level from 1, hence the + 1. With a start level of 5, Level 3
// still gets the plain multiplier 1 and Level 4 is the first to use the win and loss record.
void STank::CalcHealthMult(CTank& t) {
    if (t.side.Value() != ESide::enemy || _data->Level.Value() + 1 < ddConfig->DynDifStartLevel.Value()) {
        SetHealth(t, 1);
        return;
    }
    SetHealth(t, CalcDynamicDifficulty());
}

// Wins raise the result and losses lower it: 4 wins at 0.5 and 2 losses at 0.25 give 2 - 0.5 =
// 1.5. Below 1 the computed value is dropped for the configured LooseEnemyHpMultiplier; exactly 1
// is kept.
float STank::CalcDynamicDifficulty() const {
    const float x =
        ddConfig->WinStreakHealthMultiplier.Value() * static_cast<float>(_data->WinsAmount.Value()) -
        ddConfig->LooseStreakHealthMultiplier.Value() * static_cast<float>(_data->LosesAmount.Value());
    return x < 1 ? ddConfig->LooseEnemyHpMultiplier.Value() : x;
}

void STank::SetHealth(CTank& t, float mult) {
    if (t.side.Value() == ESide::enemy) SetEnemyHealth(t, mult);
}

// The level's enemy parts, or 0 with an error: a level without a normal or boss place has no
// strength to share out (and a division by zero would give no number).
namespace {
bool Shareable(int parts, const CTank& t) {
    if (parts > 0) return true;
    Engine::Debug::LogError(Engine::Format(
        "[STank] the level has no normal or boss spawn place: {0} keeps the strength of its stats",
        t.gameObject().Name()));
    return false;
}
} // namespace

void STank::SetEnemyHealth(CTank& t, float mult) {
    if (!bc || !t.health) return;
    const int parts = GetEnemiesAmount(bc->EnemySpotsList);
    if (!Shareable(parts, t)) return;
    const float a = CalcFromCurve(_core->enemyAttCurve);
    const int k = GetBossHpCoeff(t);
    const float health = a * ((_mGame->Power.Value() / static_cast<float>(parts)) * static_cast<float>(k));
    const int maxHp = static_cast<int>(std::ceil(health * mult));
    t.health->MaxHp.Value(static_cast<float>(maxHp));
    // Hp is filled from MaxHp, so MaxHp has to be written first.
    t.health->Hp.Value(t.health->MaxHp.Value());
}

// Spreads the player's MaxHp over the parts and over the fight time read from the curve. With
// MaxHp 200, 8 parts, a normal tank and a time of 10, the share is 25 and the dps 2.5, stored as
// 3. MaxHp is read at the call, so a later change to it does not reach Dps by itself.
void STank::SetEnemyDps(CTank& t) {
    if (!bc || !player) return;
    const int parts = GetEnemiesAmount(bc->EnemySpotsList);
    if (!Shareable(parts, t)) return;
    const float f = CalcFromCurve(_core->fightTimeCurve);
    const int k = GetBossDPSCoeff(t);
    const float d = ((player->MaxHp.Value() / static_cast<float>(parts)) * static_cast<float>(k)) / f;
    DebugLine::Write("<color=#{0}> [SetEnemyDps] curve fightTime: {1}, dps: {2} </color>", U::C::blue, f,
                     U::RoundTo2Decimals(d));
    t.Dps.Value(std::ceil(d));
}

// Pays moneyForKill out in step with the damage, with hitMoneyBuffer holding what this tank has
// already paid. For 10 money and 50 MaxHp, hits of 20 damage pay 4, 4, then the remaining 2, and
// nothing after that.
float STank::CalcMoneyForHit(CTank& t, const CBullet& b) {
    const float maxHp = t.health ? t.health->MaxHp.Value() : 0;
    // A tank without health or with MaxHp 0 pays nothing, which also avoids the division by zero.
    // The clamp keeps one oversized hit from being worth more than the whole kill.
    const float share = maxHp == 0 ? 0 : t.moneyForKill * std::clamp(b.damage / maxHp, 0.0f, 1.0f);
    if (t.hitMoneyBuffer + share > t.moneyForKill) {
        const float pay = t.moneyForKill - t.hitMoneyBuffer;
        t.hitMoneyBuffer = t.moneyForKill;
        return pay;
    }
    t.hitMoneyBuffer += share;
    return share;
}

void STank::OnFloatingHit(CTank& t, float money) {
    // The money is added before the text is tried, so an early return in SpawnFloatingHitText
    // costs only the text.
    _data->Money.Value(_data->Money.Value() + money);
    if (_core->hitMoneyShow) SpawnFloatingHitText(t, money);
}

void STank::SpawnFloatingHitText(CTank& target, float val) {
    Engine::GameObject* prefab = _config->Prefab() ? _config->Prefab()->FloatingTextPref.TryGet() : nullptr;
    if (!prefab || !lvl) {
        Engine::Debug::LogError(
            "[STank] no hit-text template or level: the hit's money is paid without its text");
        return;
    }
    Engine::Transform* shown = _pool->Spawn(*prefab, target.tr->position() + Engine::Vector3(0, 1.5f, 0),
                                            Engine::Quaternions::Identity(), lvl->tr.TryGet());
    auto* text = shown ? shown->gameObject().GetComponent<Components::CFloatingText>() : nullptr;
    if (!text || !text->txt) return;
    // Halves to even, within [1, 9999] (clamped before the conversion, which a huge value would overflow).
    const float rounded = std::nearbyint(val);
    // With the default rounding mode 2.5 shows as 2, while 0.3 rounds to 0 and is raised to 1. A
    // value that is not a number fails both tests and also shows 1.
    const int shownValue = rounded >= 9999 ? 9999 : rounded >= 1 ? static_cast<int>(rounded) : 1;
    text->txt->text(Engine::Format("{0}", shownValue));
}

} // namespace Quarvin::Pavrel::Systems
