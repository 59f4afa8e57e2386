// Hit points and their bars on the game scene: the table of signed changes, which tanks show a
// bar, the fast and the slow fill, and the number.
#include "BattleFixture.h"

#include "game/battle/CHealth.h"
#include "game/battle/CHealthBarView.h"

#include <cmath>
#include <limits>

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::CHealthBarView;
using Quarvin::Ostrand::DataContainers::ESide;

// Feeds hit point changes to a tank's health record and reads back what the record, its events and
// its bar then show. The level it boots has no enemy spots, so the tests make their own tanks with
// Enemy() and reach the bar through the tank's health. Changes go in through changeHp when the
// rules for damage and healing are under test, and straight into Hp when just the starting value
// or the shown number matters. Values, text and visibility are read right after a change, while
// the fills need simulated time to pass first.
class Health : public TestSupport::BattleTest {
protected:
    void SetUp() override { BootOn({{"Plain", TestSupport::BattleLevel("Plain", {})}}); }
    // An enemy tank, registered, at hp of maxHp.
    CTank* Enemy(float maxHp, float hp, ESide side = ESide::enemy) {
        CTank* tank = Dummy("Tank", side, {0, 0, 20});
        tank->health->MaxHp.Value(maxHp);
        tank->health->Hp.Value(hp);
        Frames(1);
        return tank;
    }
    CHealthBarView& Bar(CTank& tank) { return *tank.health->healthBar; }
};

// One row: the starting hp out of 100, the signed changes applied in order, then the expected
// outcome. hurts holds the exact amounts onHurt must report, prevented counts refused hits, and
// deaths counts how often IsDead turns true.
struct ChangeCase {
    const char* name;
    bool invincible;
    float hp;
    std::vector<float> changes;
    float hpAfter;
    bool dead;
    std::vector<float> hurts;
    int prevented;
    int deaths;
};
class HitPointChanges : public Health, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HitPointChanges, FollowTheTable) {
    const ChangeCase& c = GetParam();
    // Of no side: a dead enemy or player tank explodes (its object goes off), which would end the
    // record's subscriptions before a second change.
    CTank* tank = Enemy(100, c.hp, ESide::none);
    CHealth& h = *tank->health;
    h.isInvincible = c.invincible;
    std::vector<float> hurts;
    int prevented = 0, deaths = 0;
    h.onHurt.Subscribe([&](float change) { hurts.push_back(change); });
    h.onDamagePrevented.Subscribe([&] { ++prevented; });
    // SkipCurrent leaves out the value held at subscription, so deaths counts later changes alone;
    // adding the bool counts a turn to true as 1 and a turn to false as 0.
    h.IsDead.SkipCurrent().Subscribe([&](bool dead) { deaths += dead; });
    for (float change : c.changes)
        h.changeHp.Execute(change);
    EXPECT_EQ(h.Hp.Value(), c.hpAfter);
    EXPECT_EQ(h.IsDead.Value(), c.dead);
    EXPECT_EQ(hurts, c.hurts);
    EXPECT_EQ(prevented, c.prevented);
    EXPECT_EQ(deaths, c.deaths);
}
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Overkill shows the two separate rules: 40 - 70 would be -30, so hp stops at 0, yet onHurt still
// reports the whole -70 and not the 40 that were left. Healing 90 by 50 stops at 100 and raises no
// onHurt.
INSTANTIATE_TEST_SUITE_P(
    Health, HitPointChanges,
    ::testing::Values(
        ChangeCase{"InvincibleRefusesDamage", true, 100, {-5}, 100, false, {}, 1, 0},
        ChangeCase{"InvincibleStillHeals", true, 50, {5}, 55, false, {}, 0, 0},
        ChangeCase{"ExactlyAllIsDeath", false, 40, {-40}, 0, true, {-40}, 0, 1},
        ChangeCase{"OverkillIsHurtInFull", false, 40, {-70}, 0, true, {-70}, 0, 1},
        ChangeCase{"MinusInfinity", false, 40, {-Infinity}, 0, true, {-Infinity}, 0, 1},
        ChangeCase{"HealingStopsAtTheMaximum", false, 90, {50}, 100, false, {}, 0, 0},
        ChangeCase{"ASecondLethalChangeHurtsButDiesOnce", false, 40, {-40, -10}, 0, true, {-40, -10}, 0, 1},
        ChangeCase{"NotANumberChangesNothing", false, 40, {std::nanf("")}, 40, false, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Health, OnlyEnemiesShowTheirBarAndOnlyUntilTheyDie) {
    CTank* enemy = Enemy(100, 100);
    CTank* own = Enemy(100, 100, ESide::player);
    CTank* neutral = Enemy(100, 100, ESide::none);
    EXPECT_TRUE(Bar(*enemy).gameObject().activeSelf());
    EXPECT_FALSE(Bar(*own).gameObject().activeSelf()) << "a player tank's bar is hidden from registration on";
    EXPECT_FALSE(Bar(*neutral).gameObject().activeSelf());
    // No frame runs between the change of side and the check, so the bar has to react to the value
    // itself.
    neutral->side.Value(ESide::enemy);
    EXPECT_TRUE(Bar(*neutral).gameObject().activeSelf()) << "a tank turned enemy shows its bar";
    enemy->health->changeHp.Execute(-100);
    EXPECT_FALSE(Bar(*enemy).gameObject().activeSelf());
}

TEST_F(Health, TheFastFillFollowsAtOnceAndTheSlowOneAQuarterSecondLater) {
    runtime.FrameDuration(0.01);
    CTank* enemy = Enemy(100, 100);
    CHealthBarView& bar = Bar(*enemy);
    EXPECT_EQ(bar.text->text(), "100");
    enemy->health->changeHp.Execute(-60);
    EXPECT_EQ(bar.text->text(), "40");
    // Sampled at 0.1, 0.24 and 0.61 s after the hit: the fast fill has arrived by the first, the
    // slow one has not moved by the second, just short of its 0.25 s wait, and has arrived by the
    // third. The 0.01 s frames keep the second sample from overshooting the wait.
    runtime.RunFor(0.1);
    EXPECT_NEAR(bar.bar1->fillAmount(), 0.4f, 1e-3f);
    runtime.RunFor(0.14);
    EXPECT_FLOAT_EQ(bar.bar2->fillAmount(), 1) << "the slow fill still waits";
    runtime.RunFor(0.37);
    EXPECT_NEAR(bar.bar2->fillAmount(), 0.4f, 1e-3f);
}

TEST_F(Health, ASecondHitRestartsBothFillsFromWhereTheyStand) {
    runtime.FrameDuration(0.01);
    CTank* enemy = Enemy(100, 100);
    CHealthBarView& bar = Bar(*enemy);
    enemy->health->changeHp.Execute(-50);
    runtime.RunFor(0.05);
    const float fastThen = bar.bar1->fillAmount();
    EXPECT_LT(fastThen, 1);
    EXPECT_GT(fastThen, 0.5f);
    enemy->health->changeHp.Execute(-30);
    EXPECT_EQ(bar.text->text(), "20");
    runtime.RunFor(0.1);
    EXPECT_NEAR(bar.bar1->fillAmount(), 0.2f, 1e-3f);
    // This is 0.23 s after the second hit but 0.28 s after the first, so a wait still counted from
    // the first hit would already have let the slow fill move.
    runtime.RunFor(0.13);
    EXPECT_FLOAT_EQ(bar.bar2->fillAmount(), 1) << "the slow fill waits a fresh quarter second";
    runtime.RunFor(0.4);
    EXPECT_NEAR(bar.bar2->fillAmount(), 0.2f, 1e-3f);
}

struct TextCase {
    const char* name;
    float hp;
    const char* text;
};
class BarNumber : public Health, public ::testing::WithParamInterface<TextCase> {};
TEST_P(BarNumber, IsTheHitPointsInTheGeneralFormat) {
    CTank* enemy = Enemy(100, 100);
    // Hp is set directly, which is how the 12345 row can exceed the maximum of 100 without being
    // cut down.
    enemy->health->Hp.Value(GetParam().hp);
    EXPECT_EQ(Bar(*enemy).text->text(), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Health, BarNumber,
                         ::testing::Values(TextCase{"Half", 37.5f, "37.5"}, TextCase{"Whole", 100, "100"},
                                           TextCase{"Zero", 0, "0"}, TextCase{"NoSeparator", 12345, "12345"},
                                           TextCase{"Quarter", 0.25f, "0.25"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Health, TheColumnBarShowsTheColumnsSharedHitPoints) {
    CHealthBarView* bar = nullptr;
    for (CHealthBarView* b : Engine::GameObject::FindObjectsOfType<CHealthBarView>())
        if (b->side == ESide::player) bar = b;
    ASSERT_TRUE(bar);
    // 50 of 200 must fill a quarter of the bar, while the number shows the plain 50.
    column()->MaxHp.Value(200);
    column()->Hp.Value(50);
    EXPECT_EQ(bar->text->text(), "50");
    runtime.RunFor(0.7);
    EXPECT_NEAR(bar->bar1->fillAmount(), 0.25f, 1e-3f);
    EXPECT_NEAR(bar->bar2->fillAmount(), 0.25f, 1e-3f);
}

} // namespace
