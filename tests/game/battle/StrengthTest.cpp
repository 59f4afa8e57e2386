// Enemy strength made on Fight from the player's power and record, and the money each hit pays,
// on a level of two spots (three normal places | two normal places and a boss) that the game lists
// among two more. Every expected value is worked out here in single-precision float, in the
// order the game's formulas take.
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/DynamicDifficultyConfig.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "framework/common/Managers.h"
#include "game/battle/CFloatingText.h"
#include "game/battle/CHealth.h"
#include "game/battle/STank.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Pavrel::Systems::STank;
using Selvane::Common::ManagersCore::Managers;
using TestSupport::BossPlace;
using TestSupport::NormalPlace;

// BattleLevel below lays out three normal places in its first spot, and two normal places and a
// boss in its second. SetUp checks the enemy list against the sum, 6, so a change to the layout
// must change these two as well.
constexpr int normalPlaces = 5; // the places of the level below
constexpr int bossPlaces = 1;

class StrengthLevel : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        const Engine::Json level = TestSupport::BattleLevel(
            "Strength", {{"Three",
                          {0, 0, 12},
                          {NormalPlace("ot", 1, {-2, 0, 1}), NormalPlace("ot", 1, {0, 0, 1}),
                           NormalPlace("aoe", 1, {2, 0, 1})}},
                         {"Mixed",
                          {0, 0, 24},
                          {NormalPlace("ot", 1, {-2, 0, 1}), BossPlace(0, {0, 0, 2}),
                           NormalPlace("aoe", 1, {2, 0, 1})}}});
        // The same layout is booted under three names, so the level list has a length of 3. That
        // length is what the expected curve index is clamped against: the last valid index is 2.
        BootOn({{"Strength", level}, {"Second", level}, {"Third", level}});
        config = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>();
        tanks = System<STank>();
        ASSERT_TRUE(tanks && container() && column());
        ASSERT_EQ(container()->enemiesList.Count(), normalPlaces + bossPlaces);
    }
    Quarvin::Ostrand::Configs::CoreConfig& core() const { return *config->Core(); }
    Quarvin::Ostrand::AppManagers::MGame& mGame() const {
        return *Managers::Resolve<Quarvin::Ostrand::AppManagers::MGame>();
    }
    // Takes the first enemy of the spot without a boss. It returns a reference and so can't report
    // "none"; an empty spot throws and fails the test instead.
    CTank& FirstNormal() const {
        for (const auto& tank : spot("Three")->tankList)
            return *tank;
        throw std::logic_error("no enemy");
    }
    // The texts are kept as a set of pointers, so a snapshot taken before a hit can be compared by
    // identity with what is up after it.
    std::set<CFloatingText*> Texts() const {
        const auto shown = HitTexts();
        return {shown.begin(), shown.end()};
    }
    // The one text that came up since `before`, or null.
    CFloatingText* NewText(const std::set<CFloatingText*>& before) const {
        // Texts of earlier hits may still be up and are skipped through `before`. A second new
        // text fails the expectation inside the loop, while the caller still gets the last one
        // found.
        CFloatingText* found = nullptr;
        for (CFloatingText* text : Texts())
            if (!before.contains(text)) {
                EXPECT_EQ(found, nullptr) << "one text per hit";
                found = text;
            }
        return found;
    }
    // nearbyint in the default rounding mode sends halves to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. The clamp comes before the cast to int because a float such as 1e30 doesn't fit
    // an int; it also lifts 0.2, rounded to 0, up to 1.
    static std::string Shown(float money) {
        const float rounded = std::nearbyint(money);
        return Engine::Format("{0}", static_cast<int>(std::clamp(rounded, 1.0f, 9999.0f)));
    }

    Quarvin::Ostrand::AppManagers::MConfig* config = nullptr;
    STank* tanks = nullptr;
};

// ---- Hit points and per-shot damage.

struct StrengthCase {
    std::string name;
    // Counted from zero, unlike startLevel: index 4 is level 5 and so just reaches a startLevel of
    // 5.
    int levelIndex;
    int wins, losses;
    float power, columnHp;
    int startLevel; // a level number, index + 1
    float winFactor, lossFactor, loserMultiplier;
};
void PrintTo(const StrengthCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyStrength : public StrengthLevel, public ::testing::WithParamInterface<StrengthCase> {};

// The record, power and curves are set after the boot, so the strength made there is out of date;
// the loop calls CalcHealthMult and SetEnemyDps again on each enemy before it compares.
TEST_P(EnemyStrength, EachEnemyGetsItsShareOfThePowerAndOfTheColumnsHitPoints) {
    const StrengthCase& c = GetParam();
    auto& dd = *config->DynamicDifficultyConfig();
    dd.DynDifStartLevel.Value(c.startLevel);
    dd.WinStreakHealthMultiplier.Value(c.winFactor);
    dd.LooseStreakHealthMultiplier.Value(c.lossFactor);
    dd.LooseEnemyHpMultiplier.Value(c.loserMultiplier);
    data()->Level.Value(c.levelIndex);
    data()->WinsAmount.Value(c.wins);
    data()->LosesAmount.Value(c.losses);
    mGame().Power.Value(c.power);
    column()->MaxHp.Value(c.columnHp);
    // Curves that run on past the three levels, so that only the index's clamp stops them.
    core().enemyAttCurve = Engine::AnimationCurve::Linear(0, 4, 10, 14);
    core().fightTimeCurve = Engine::AnimationCurve::Linear(0, 3, 10, 8);

    // Index 4 is clamped to 2, where the attack curve gives 6 and the fight-time curve 4. Without
    // the clamp the attack curve would go on to 8, so the difference shows.
    const int curveIndex = std::min(c.levelIndex, 3 - 1);
    const float a = core().enemyAttCurve.Evaluate(static_cast<float>(curveIndex));
    const float f = core().fightTimeCurve.Evaluate(static_cast<float>(curveIndex));
    // The power is split into parts, not heads: a normal enemy counts as one part and the boss as
    // many as its hit-point factor.
    const int parts = normalPlaces * 1 + bossPlaces * core().bossHpIsXPartsOfCommonTankHp;
    float mult = 1;
    // With factors 0.25 and 0.5, 8 wins and 1 loss give 2 - 0.5 = 1.5. 4 wins and no loss give
    // exactly 1, which is kept since the comparison is strict; 4 wins and 2 losses give 0,
    // replaced by the loser's 0.8. Below the start level the multiplier stays 1 whatever the
    // record.
    if (c.levelIndex + 1 >= c.startLevel) {
        const float x =
            c.winFactor * static_cast<float>(c.wins) - c.lossFactor * static_cast<float>(c.losses);
        mult = x < 1 ? c.loserMultiplier : x;
    }
    EXPECT_EQ(tanks->GetEnemiesAmount(container()->EnemySpotsList), parts);
    EXPECT_EQ(tanks->CalcFromCurve(core().enemyAttCurve), a);

    for (const auto& enemy : container()->enemiesList) {
        tanks->CalcHealthMult(*enemy);
        tanks->SetEnemyDps(*enemy);
        const bool boss = enemy->IsBoss();
        const int hpFactor = boss ? core().bossHpIsXPartsOfCommonTankHp : 1;
        const int dpsFactor = boss ? core().bossDPSIsXPartsOfCommonTankDPS : 1;
        // The brackets fix the order of the float operations. The results are rounded up and
        // compared exactly, so a regrouping that shifts the last bit could push a value over a
        // whole number and change it by one.
        const float health = a * ((c.power / static_cast<float>(parts)) * static_cast<float>(hpFactor));
        const int maxHp = static_cast<int>(std::ceil(health * mult));
        // The damage share divides by the same parts as the health, in which the boss is weighted
        // by its hit-point factor; its DPS factor comes in only as the multiplier. Dividing by the
        // fight time turns hit points into damage per second.
        const float d = ((c.columnHp / static_cast<float>(parts)) * static_cast<float>(dpsFactor)) / f;
        SCOPED_TRACE(boss ? "boss" : "normal");
        EXPECT_EQ(enemy->health->MaxHp.Value(), static_cast<float>(maxHp));
        EXPECT_EQ(enemy->health->Hp.Value(), static_cast<float>(maxHp)) << "starts at full health";
        EXPECT_EQ(enemy->Dps.Value(), std::ceil(d));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyStrength,
    ::testing::Values(
        StrengthCase{"BelowTheStartLevelTheRecordCountsForNothing", 3, 8, 1, 55, 330, 5, 0.25f, 0.5f, 0.8f},
        StrengthCase{"FromTheStartLevelOnWinsRaiseIt", 4, 8, 1, 55, 330, 5, 0.25f, 0.5f, 0.8f},
        StrengthCase{"AQuarterMoreAfterFiveWins", 4, 5, 0, 55, 330, 5, 0.25f, 0.5f, 0.8f},
        StrengthCase{"ExactlyOneIsKept", 4, 4, 0, 55, 330, 5, 0.25f, 0.5f, 0.8f},
        StrengthCase{"LossesBelowOneGiveTheLosersMultiplier", 4, 4, 2, 55, 330, 5, 0.25f, 0.5f, 0.8f},
        StrengthCase{"PastTheLastLevelTheCurvesStopThere", 45, 0, 0, 55, 330, 50, 0.25f, 0.5f, 0.8f},
        StrengthCase{"FractionsRoundUp", 1, 3, 1, 57.3f, 331.7f, 1, 0.7f, 0.3f, 0.8f}),
    [](const auto& info) { return info.param.name; });

// ---- Hit money and its text.

struct MoneyCase {
    std::string name;
    float moneyForKill, maxHp;
    std::vector<float> hits;
};
void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.name;
}

class HitMoney : public StrengthLevel, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(HitMoney, EachHitPaysItsShareUntilTheKillMoneyIsPaid) {
    const MoneyCase& c = GetParam();
    // Needed for the text checks below: with the flag off the money is still paid but no text
    // comes up.
    core().hitMoneyShow = true;
    CTank& enemy = FirstNormal();
    enemy.moneyForKill = c.moneyForKill;
    enemy.health->MaxHp.Value(c.maxHp);
    enemy.health->Hp.Value(c.maxHp);
    Engine::GameObject* shot = Engine::GameObject::Create("Shot", level()->tr.TryGet());
    shot->SetActive(false); // a bullet that does not fly: only its damage is read
    CBullet* bullet = shot->AddComponent<CBullet>();

    // Follows enemy.hitMoneyBuffer, the money already paid for this enemy, and is compared with it
    // after each hit.
    float buffer = 0;
    for (float damage : c.hits) {
        // The clamp keeps an overkill from paying more than the kill is worth: 25 damage on 10 hit
        // points counts as 1, not 2.5, and pays 12.
        const float share = c.moneyForKill * std::clamp(damage / c.maxHp, 0.0f, 1.0f);
        // With 30 for the kill and 20 hit points, three hits of 5 pay 7.5 each and fill the buffer
        // to 22.5. The hit of 8 would add 12 and pass 30, so it pays the remaining 7.5. The pay
        // must be worked out before the next line moves the buffer on.
        const float pay = buffer + share > c.moneyForKill ? c.moneyForKill - buffer : share;
        buffer = std::min(buffer + share, c.moneyForKill);
        const float moneyBefore = data()->Money.Value();
        const auto textsBefore = Texts();
        bullet->damage = damage;
        SCOPED_TRACE(Engine::Format("hit of {0}", damage));

        enemy.Hit.Execute(Engine::Ref<CBullet>(bullet));
        EXPECT_EQ(data()->Money.Value(), moneyBefore + pay) << "paid unrounded";
        EXPECT_EQ(enemy.hitMoneyBuffer, buffer);
        // Even a tiny pay brings up a text: 0.3 damage of 1000 pays 0.0021, and the text reads 1
        // while the unrounded amount goes to the money.
        CFloatingText* text = NewText(textsBefore);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->txt->text(), Shown(pay));
        EXPECT_NEAR(
            glm::distance(text->transform().position(), enemy.transform().position() + Vector3(0, 1.5f, 0)),
            0, 1e-4f)
            << "above the enemy";
        EXPECT_EQ(text->transform().parent(), level()->tr.TryGet());
    }
    EXPECT_LE(enemy.hitMoneyBuffer, c.moneyForKill);
}

// The exact fill reaches 10 with 5 + 5 and isn't cut, as only a sum above the kill money is. The
// small shares end at about 6.997 of 7, so the kill money is an upper limit and not a guaranteed
// total.
INSTANTIATE_TEST_SUITE_P(Cases, HitMoney,
                         ::testing::Values(MoneyCase{"TheLastHitPaysOnlyWhatIsLeft", 30, 20, {5, 5, 5, 8}},
                                           MoneyCase{"AnOverkillPaysTheWholeKillMoneyOnce", 12, 10, {25}},
                                           MoneyCase{"AnExactFillPaysItsShare", 10, 20, {10, 10}},
                                           MoneyCase{"SmallSharesAddUp", 7, 1000, {0.3f, 0.3f, 999}}),
                         [](const auto& info) { return info.param.name; });

struct TextCase {
    std::string name;
    float money;
    bool show;
};
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class HitText : public StrengthLevel, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HitText, ShowsTheMoneyRoundedHalfToEvenWithinOneAndNineThousandNineHundredNinetyNine) {
    const TextCase& c = GetParam();
    core().hitMoneyShow = c.show;
    CTank& enemy = FirstNormal();
    const float moneyBefore = data()->Money.Value();
    const auto textsBefore = Texts();

    // Raises the text event directly, without a bullet, so the amount reaches the rounding
    // untouched by any share or buffer.
    enemy.SpawnFloatingHit.Execute(c.money);
    EXPECT_EQ(data()->Money.Value(), moneyBefore + c.money) << "the money is paid with or without its text";
    CFloatingText* text = NewText(textsBefore);
    // The hidden case ends here, since the checks below read through the text pointer.
    if (!c.show) {
        EXPECT_EQ(text, nullptr);
        return;
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->txt->text(), Shown(c.money));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitText,
    ::testing::Values(TextCase{"TwoAndAHalfToTwo", 2.5f, true}, TextCase{"ThreeAndAHalfToFour", 3.5f, true},
                      TextCase{"AFifthToOne", 0.2f, true}, TextCase{"AHalfToOne", 0.5f, true},
                      TextCase{"ManyToTheCap", 12000, true}, TextCase{"HugeToTheCap", 1e30f, true},
                      TextCase{"NoTextWhenHidden", 7.5f, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
