// A shot's cooldown: it starts at the tank's attack time and counts the game's time down to 0,
// shot after shot, also after the tank's tweens were all ended, and stands still while the game
// is paused.
#include "BattleFixture.h"

#include "engine/core/Time.h"
#include "game/battle/STank.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Pavrel::Systems::STank;
using TestSupport::NormalPlace;

class AttackCooldown : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Cooldown", TestSupport::BattleLevel(
                                 "Cooldown", {{"One", {0, 0, 12}, {NormalPlace("ot", 1, {0, 0, 1})}}})}});
        tanks = System<STank>();
        ASSERT_TRUE(tanks);
        ASSERT_EQ(spot("One")->tankList.Count(), 1);
        tank = spot("One")->tankList[0].TryGet();
        attackTime = tank->stats.Value().attackTime;
        ASSERT_GT(attackTime, 0.2f);
    }
    void TearDown() override { Engine::Time::timeScale(1); }
    // Runs until the cooldown is over and returns the game time it took.
    double UntilReady() {
        const double from = Engine::Time::timeAsDouble();
        EXPECT_TRUE(runtime.RunUntil([this] { return tank->inAttackDuration <= 0; }, attackTime + 1));
        return Engine::Time::timeAsDouble() - from;
    }

    STank* tanks = nullptr;
    CTank* tank = nullptr;
    float attackTime = 0;
};

TEST_F(AttackCooldown, CountsTheGameTimeDownShotAfterShot) {
    const double frame = runtime.FrameDuration();
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE(shot);
        tanks->InAttackCooldown(*tank);
        EXPECT_EQ(tank->inAttackDuration, attackTime);
        Frames(6);
        EXPECT_NEAR(tank->inAttackDuration, attackTime - 6 * frame, 1e-4);
        EXPECT_NEAR(UntilReady() + 6 * frame, attackTime, 1.5 * frame);
        EXPECT_EQ(tank->inAttackDuration, 0.0f) << "stops at 0";
        Frames(3);
        EXPECT_EQ(tank->inAttackDuration, 0.0f);
    }
    tanks->KillAllTweens(*tank);
    tanks->InAttackCooldown(*tank);
    EXPECT_NEAR(UntilReady(), attackTime, 1.5 * frame) << "after every tween of the tank was ended";

    tanks->InAttackCooldown(*tank);
    Engine::Time::timeScale(0);
    Frames(10);
    EXPECT_EQ(tank->inAttackDuration, attackTime) << "a paused game keeps the cooldown";
}

} // namespace
