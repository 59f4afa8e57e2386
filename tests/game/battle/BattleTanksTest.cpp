// The battle tanks on a level with one spot of one enemy: when a tank fires after taking a target,
// where a hit's cost goes, the order of the last enemy's death, the appear bounce of a tank that
// comes onto a cell, and what a search with nobody left to find stops.
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/FXConfig.h"
#include "app/DataContainers/ESpawnContext.h"
#include "engine/core/Time.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/CHealth.h"
#include "game/battle/STank.h"
#include "game/grid/CCell.h"

#include <algorithm>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Ostrand::DataContainers::ESpawnContext;
using Quarvin::Pavrel::Systems::STank;
using Selvane::Common::ManagersCore::Managers;
using TestSupport::NormalPlace;

class BattleTanks : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Tanks", TestSupport::BattleLevel(
                              "Tanks", {{"One", {0, 0, 12}, {NormalPlace("ot", 1, {0, 0, 1})}}})}});
        tanks = System<STank>();
        ASSERT_TRUE(tanks && column());
        ASSERT_EQ(spot("One")->tankList.Count(), 1);
        enemy = spot("One")->tankList[0].TryGet();
        column()->MaxHp.Value(100); // the level's grid is empty: the column lives on these
        column()->Hp.Value(100);
    }
    // A player tank from the shipped template, registered by the time this returns.
    CTank* PlayerTank(const Vector3& at, const std::function<void(CTank&)>& before = nullptr) {
        CTank* t = Tank("Prefabs/Tanks/Ot_1", ESide::player, at);
        if (t && before) before(*t);
        Frames(1);
        return t;
    }
    float Now() const { return Engine::Time::unscaledTime(); }

    STank* tanks = nullptr;
    CTank* enemy = nullptr;
};

// ---- The first shot at a new target and the cadence after it.

struct FirstShotCase {
    std::string name;
    float firedAgo; // below 0: the tank has not fired yet
    float firstShotAfter;
};
void PrintTo(const FirstShotCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstShot : public BattleTanks, public ::testing::WithParamInterface<FirstShotCase> {};

TEST_P(FirstShot, WaitsOutTheCooldownLeftThenFiresEveryAttackTime) {
    const FirstShotCase& c = GetParam();
    auto stats = enemy->stats.Value();
    stats.attackTime = 1;
    enemy->stats.Value(stats);
    CTank* target = Dummy("Target", ESide::player, {0, 0, 0});
    if (c.firedAgo >= 0) {
        tanks->InAttackCooldown(*enemy);
        runtime.RunFor(c.firedAgo);
    }
    // Each shot restarts the cooldown at the attack time.
    std::vector<float> shots;
    float before = enemy->inAttackDuration;
    const float takenAt = Now();
    enemy->target.Value(target);
    while (Now() - takenAt < c.firstShotAfter + 2.5f) {
        if (enemy->inAttackDuration > before) shots.push_back(Now() - takenAt);
        before = enemy->inAttackDuration;
        Frames(1);
    }
    const float frame = static_cast<float>(runtime.FrameDuration());
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shots[i], c.firstShotAfter + static_cast<float>(i), 1.5f * frame) << "shot " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstShot,
                         ::testing::Values(FirstShotCase{"NoCooldownFiresAtOnce", -1, 0},
                                           FirstShotCase{"FiredAMomentAgoWaitsTheRest", 0.3f, 0.7f}),
                         [](const auto& info) { return info.param.name; });

// ---- Where a hit's cost goes.

struct HitCase {
    std::string name;
    ESide side;
    float damage;
    float columnLoses, ownHpLoses; // of the tank's hit points, 50 before the hit
    bool pays;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitRouting : public BattleTanks, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRouting, APlayerHitCostsTheColumnAndAnEnemyHitPaysBeforeItsHitPointsChange) {
    const HitCase& c = GetParam();
    CTank* hit = c.side == ESide::enemy ? enemy : PlayerTank({0, 0, 0});
    ASSERT_TRUE(hit && hit->health);
    hit->health->MaxHp.Value(50);
    hit->health->Hp.Value(50);
    hit->moneyForKill = 20;
    Engine::GameObject* shot = Engine::GameObject::Create("Shot", level()->tr.TryGet());
    shot->SetActive(false); // a bullet that does not fly: only its damage is read
    CBullet* bullet = shot->AddComponent<CBullet>();
    bullet->damage = c.damage;
    const float moneyBefore = data()->Money.Value();
    std::vector<float> hpWhenPaid;
    data()->Money.Subscribe([&](float) { hpWhenPaid.push_back(hit->health->Hp.Value()); });
    hpWhenPaid.clear();

    hit->Hit.Execute(Engine::Ref<CBullet>(bullet));
    EXPECT_EQ(column()->Hp.Value(), 100 - c.columnLoses);
    EXPECT_EQ(hit->health->Hp.Value(), std::max(0.0f, 50 - c.ownHpLoses));
    if (!c.pays) {
        EXPECT_EQ(data()->Money.Value(), moneyBefore);
        return;
    }
    EXPECT_EQ(hpWhenPaid, std::vector<float>{50}) << "paid once, while its hit points were whole";
    EXPECT_FLOAT_EQ(data()->Money.Value(), moneyBefore + 20 * std::min(1.0f, c.damage / 50));
}

INSTANTIATE_TEST_SUITE_P(Cases, HitRouting,
                         ::testing::Values(HitCase{"PlayerTankLeavesItsOwnHitPoints", ESide::player, 30, 30,
                                                   0, false},
                                           HitCase{"EnemyPaysItsShare", ESide::enemy, 10, 0, 10, true},
                                           HitCase{"EnemyOverkillPaysInFull", ESide::enemy, 80, 0, 80, true}),
                         [](const auto& info) { return info.param.name; });

// ---- The last enemy of a spot.

TEST_F(BattleTanks, TheLastEnemyClearsItsSpotThenLeavesTheContainerThenExplodes) {
    const Engine::Ref<CTank> last(enemy);
    std::vector<std::string> order;
    const auto state = [&] {
        return std::string(container()->enemiesList.Contains(last) ? " listed" : " unlisted") +
               (last->gameObject().activeSelf() ? " active" : " off");
    };
    column()->LeaveSpot.Subscribe([&](float) {
        order.push_back(std::string("leave") + (spot("One")->Dead.Value() ? " cleared" : "") + state());
    });
    container()->enemiesList.ObserveRemove().Subscribe(
        [&](const auto&) { order.push_back("removed" + state()); });
    enemy->Explode.Subscribe([&] { order.push_back("exploded" + state()); });
    // A second listener that switches the tank off inside the same death notification.
    enemy->health->IsDead.Where([](bool dead) { return dead; }).Subscribe([&](bool) {
        last->gameObject().SetActive(false);
    });

    enemy->InstaKill.Execute();
    EXPECT_EQ(order, (std::vector<std::string>{"leave cleared listed active", "removed unlisted active",
                                               "exploded unlisted off"}));
    EXPECT_FALSE(last->gameObject().activeSelf());
    Frames(10);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
}

// ---- The appear bounce of a tank that comes onto a cell.

struct AppearCase {
    std::string name;
    int context;
    float mult; // 0: no bounce
    bool effect;
};
void PrintTo(const AppearCase& c, std::ostream* os) {
    *os << c.name;
}

class AppearBounce : public BattleTanks, public ::testing::WithParamInterface<AppearCase> {};

TEST_P(AppearBounce, TheSpawnContextPicksTheBounceAndTheEffect) {
    const AppearCase& c = GetParam();
    auto* fx = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()->FX();
    Engine::SpawnPool* pool = Managers::Resolve<Selvane::Common::Modules::Pool::MPool>()->SpawnPool();
    const int effectsBefore = pool->CountSpawned(*fx->FX_TankAppear);
    Engine::GameObject* cellObject = Engine::GameObject::Create("Cell", level()->tr.TryGet());
    cellObject->SetActive(false); // a record only: no grid system sees it
    CCell* cell = cellObject->AddComponent<CCell>();
    cell->spawnContext = static_cast<ESpawnContext>(c.context);
    Vector3 start{0};
    CTank* t = PlayerTank({0, 0, -3}, [&](CTank& tank) {
        tank.cell = cell;
        auto& s = tank.animSettings;
        s.lvlUpScaleCommon = 1;
        s.lvlUpScaleMerged = 2;
        s.lvlUpScaleVal1 = s.lvlUpScaleVal2 = 0.1f;
        s.lvlUpScaleTime1 = s.lvlUpScaleTime2 = 0.25f;
        s.lvlUpScaleEase1 = s.lvlUpScaleEase2 = Engine::Ease::Linear;
        start = tank.bodyTr->localScale();
    });
    ASSERT_TRUE(t);
    EXPECT_EQ(pool->CountSpawned(*fx->FX_TankAppear) - effectsBefore, c.effect ? 1 : 0);
    // The bounce squashes the body's height only: its deepest point against the width.
    float deepest = 0;
    for (int i = 0; i < 40; ++i) {
        const Vector3 now = t->bodyTr->localScale();
        deepest = std::max(deepest, now.x * start.y / start.x - now.y);
        Frames(1);
    }
    EXPECT_NEAR(deepest, 0.1f * c.mult, 0.01f);
    EXPECT_EQ(ErrorsContaining("ArgumentOutOfRange") + log.Count(Engine::LogType::Exception),
              c.context > 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppearBounce,
                         ::testing::Values(AppearCase{"Bought", 1, 1, true},
                                           AppearCase{"FromAChest", 3, 2, true},
                                           AppearCase{"Merged", 2, 2, false},
                                           AppearCase{"Loaded", 0, 2, false},
                                           AppearCase{"UnknownThrows", 4, 0, false}),
                         [](const auto& info) { return info.param.name; });

// ---- A search with nobody to find.

TEST_F(BattleTanks, NoTankInRangeKeepsSearchingButNoOpposingTankAtAllStopsSearchBobAndTracks) {
    // Far out of the enemy's reach, with stats (they start its bob).
    CTank* t = PlayerTank({0, 0, -200}, [this](CTank& tank) { tank.stats.Value(enemy->stats.Value()); });
    ASSERT_TRUE(t);
    column()->canMove.Value(true);
    const float wait =
        Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()->Core()->rndDelayTankStartAttack.max;
    tanks->AttackSub(*t);
    runtime.RunFor(wait + 0.2);
    EXPECT_FALSE(t->findTargetDisp.IsDisposed()) << "searches on while the enemy is out of range";
    EXPECT_FALSE(t->target.Value());
    EXPECT_TRUE(t->moveAnimSeq.IsActive());
    EXPECT_FALSE(t->trackOffsetDisp.IsDisposed());

    container()->enemiesList.Remove(Engine::Ref<CTank>(enemy));
    Frames(2);
    EXPECT_TRUE(t->findTargetDisp.IsDisposed());
    EXPECT_FALSE(t->moveAnimSeq.IsActive()) << "the bob";
    EXPECT_TRUE(t->trackOffsetDisp.IsDisposed()) << "the track scroll";
}

} // namespace
