// Bullets on the game scene: the flight on its arc, what a contact does by side, layer and kind,
// the area hit at its radius, the end of a won round, and a target that goes during the flight.
#include "BattleFixture.h"

#include "app/AppManagers/MGame.h"
#include "engine/anim/AnimationCurve.h"
#include "game/battle/CHealth.h"
#include "game/battle/SBullet.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::EBullet;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Pavrel::Systems::SBullet;

// The boot level has no spots, so the tanks that matter here are the dummies each test places. A
// dummy given an empty collider list can be aimed at but not touched. This lets a test tell the
// end of a flight from a contact.
class Bullets : public TestSupport::BattleTest {
protected:
    void SetUp() override { BootOn({{"Plain", TestSupport::BattleLevel("Plain", {})}}); }
    // A finished bullet is switched off and kept by the pool, so the pointer from Fire can still
    // be asked after the flight.
    bool Flying(const CBullet* b) const { return b->gameObject().activeInHierarchy(); }
};

TEST_F(Bullets, TheFlightFollowsTheArcAndTurnsToTheTargetAtHalfTime) {
    // 1/16 has an exact binary form, so the summed clock reaches 0.375 and 0.5 without rounding,
    // and the arc can be worked out for those very moments.
    runtime.FrameDuration(1.0 / 16); // the flight clock steps exactly
    CTank* target = Dummy("Target", ESide::enemy, {0, 0, 8}, {});
    CBullet* b = Fire({0, 0, 0}, EBullet::bulletOt, ESide::player, target, 1, 10, 0, 2);
    b->PositionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The noise curve rises from 0 to 1 at half time and falls back to 0. The last argument of
    // Fire, 2, scales it, so the arc tops out 2 above the straight line.
    b->NoiseCurve = Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    Frames(1); // registered: the first step ran at t = 0
    EXPECT_EQ(level()->Bullets.Count(), 1);
    EXPECT_EQ(b->transform().position(), Vector3(0));
    // Six more steps after the one at t = 0 bring the clock to 6/16 = 0.375. The point it should
    // face is the one a step ahead, at 7/16 = 0.4375, which is 3.5 along the 8 units to the
    // target.
    Frames(6); // the step at t = 0.375 faces the next point of the arc
    const Vector3 at = b->transform().position();
    const Vector3 next = Vector3(0, 0, 8 * 0.4375f) + Vector3(0, 2 * b->NoiseCurve.Evaluate(0.4375f), 0);
    EXPECT_NEAR(glm::dot(b->transform().forward(), glm::normalize(next - at)), 1, 1e-4f);
    Frames(2); // the step at t = 0.5
    // Half of the 8 units gives z = 4, and the curve's 1 times the height 2 gives y = 2. From
    // there the target at (0, 0, 8) lies in the direction (0, -2, 4), which the next check uses.
    EXPECT_NEAR(glm::distance(b->transform().position(), Vector3(0, 2, 4)), 0, 1e-4f)
        << "halfway along the line, raised by the arc's height there";
    EXPECT_NEAR(glm::dot(b->transform().forward(), glm::normalize(Vector3(0, -2, 4))), 1, 1e-4f)
        << "from half time on it faces the target";
    target->transform().position({0, 0, 12});
    Frames(1);
    EXPECT_EQ(b->prevTargetPos, Vector3(0, 0, 12)) << "a moving target is followed";
    // Eighteen steps have now run, the last one at t = 17/16, so the flight time of 1 s has
    // passed.
    Frames(8);
    EXPECT_FALSE(Flying(b)) << "it dies when its time is up";
    EXPECT_EQ(level()->Bullets.Count(), 0);
}

// The target stands 8 units away, so progress along the line would show in the position. The exact
// comparison with the starting point also fails if a zero flight time turns the position into NaN.
TEST_F(Bullets, ABulletWithoutFlightTimeDiesWhereItWasMade) {
    CTank* target = Dummy("Target", ESide::enemy, {0, 0, 8}, {});
    CBullet* b = Fire({1, 0, 0}, EBullet::bulletOt, ESide::player, target, 0);
    Frames(1);
    EXPECT_FALSE(Flying(b));
    EXPECT_EQ(b->transform().position(), Vector3(1, 0, 0)) << "it never moved";
    EXPECT_EQ(level()->Bullets.Count(), 0);
}

// One row of the contact table: what the bullet is, what stands in its way, and what must follow.
// touchedHits counts hits on the tank in the way, while effects counts over the whole flight, so a
// second effect raised after the contact would show as well.
struct ContactCase {
    const char* name;
    EBullet kind;
    ESide touchedSide;
    bool touchedOnTankLayer;
    int touchedHits;
    bool diesAtContact;
    int effects; // FX_HitTarget raised by the end of the flight
};
class Contacts : public Bullets, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Contacts, FollowTheTable) {
    const ContactCase& c = GetParam();
    runtime.FrameDuration(1.0 / 60);
    // The target has no collider and stands far behind the touched tank, so a bullet that flies on
    // can end its flight only by time.
    CTank* target = Dummy("Target", ESide::enemy, {0, 0.5f, 20}, {});
    CTank* touched = Dummy("Touched", c.touchedSide, {0, 0.5f, 2});
    // Only the layer changes. The collider and the enemy side stay, so a missing hit is due to the
    // layer alone.
    if (!c.touchedOnTankLayer) touched->gameObject().layer(0);
    CBullet* b = Fire({0, 0.5f, -2}, c.kind, ESide::player, target, 2, 10, 1.5f);
    int effects = 0;
    b->FX_HitTarget.Subscribe([&](const Engine::Ref<CBullet>&) { ++effects; });
    // At an even pace the bullet covers the 22 units from z = -2 to z = 20 in 2 s, 11 a second.
    // After 0.5 s it is at z = 3.5, past the tank at z = 2 and far short of the target, so a
    // bullet no longer flying must have died at the contact.
    runtime.RunFor(0.5); // past the touched tank
    EXPECT_EQ(Hits(touched), c.touchedHits);
    EXPECT_EQ(Flying(b), !c.diesAtContact);
    // 2.5 s in all, longer than the 2 s flight, so bullets that passed the tank have run out too.
    runtime.RunFor(2);
    EXPECT_FALSE(Flying(b));
    EXPECT_EQ(effects, c.effects);
    EXPECT_EQ(Hits(target), 0);
}
// The first two rows each break one condition of a hit, the side or the layer. The other three
// keep both and vary the kind. KindNone shows that the effect and the damage are separate: the
// effect is raised once, yet there is no hit and the bullet goes on.
INSTANTIATE_TEST_SUITE_P(
    Bullets, Contacts,
    ::testing::Values(
        ContactCase{"OwnSideFliesOn", EBullet::bulletOt, ESide::player, true, 0, false, 0},
        ContactCase{"OtherLayerFliesOn", EBullet::bulletOt, ESide::enemy, false, 0, false, 0},
        ContactCase{"OtHitsTheEnemyItTouches", EBullet::bulletOt, ESide::enemy, true, 1, true, 1},
        ContactCase{"KindNoneMarksTheHitAndFliesOn", EBullet::none, ESide::enemy, true, 0, false, 1},
        ContactCase{"AoeHitsAroundWhereItTouches", EBullet::bulletAoe, ESide::enemy, true, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bullets, AnAreaHitReachesTheRadiusEdgeOncePerColliderAndSparesItsSideAndTheDead) {
    const Vector3 at{30, 0, 30};
    CBullet* b = Fire(at, EBullet::bulletAoe, ESide::player, nullptr, 5, 10, 2);
    // The dummies' boxes reach 0.5 from their centre along x, so a centre 2.5 away puts the near
    // face at 2.0, and one 2.51 away puts it at 2.01. The pair pins the radius as inclusive.
    CTank* edge = Dummy("Edge", ESide::enemy, at + Vector3(2.5f, 0, 0));      // its face at exactly 2
    CTank* beyond = Dummy("Beyond", ESide::enemy, at - Vector3(2.51f, 0, 0)); // its face at 2.01
    CTank* front = Dummy("Front", ESide::enemy, at + Vector3(0, 0, 1));
    CTank* back = Dummy("Back", ESide::enemy, at - Vector3(0, 0, 1));
    // Own and Dead stand 1 unit above and below the centre, well inside the radius of 2, so
    // distance cannot be what spares them.
    CTank* own = Dummy("Own", ESide::player, at + Vector3(0, 1, 0));
    CTank* dead = Dummy("Dead", ESide::enemy, at - Vector3(0, 1, 0));
    dead->health->IsDead.Value(true);
    CTank* twice = Dummy("Twice", ESide::enemy, at + Vector3(1, 0, 1), {Vector3(0), Vector3(0, 0.5f, 0)});
    // The area hit is called directly, without running a frame, so no flight or contact can add to
    // the counts.
    System<SBullet>()->HitInRadius(*b);
    EXPECT_EQ(Hits(edge), 1) << "a collider touching the sphere counts";
    EXPECT_EQ(Hits(beyond), 0);
    EXPECT_EQ(Hits(front), 1);
    EXPECT_EQ(Hits(back), 1);
    EXPECT_EQ(Hits(own), 0) << "the shooter's own side";
    EXPECT_EQ(Hits(dead), 0);
    EXPECT_EQ(Hits(twice), 2) << "each collider in the sphere is a hit";
}

TEST_F(Bullets, AfterAWonRoundContactsAreOffButAnAreaBulletStillHitsWhereItLands) {
    runtime.FrameDuration(1.0 / 60);
    CTank* passed = Dummy("Passed", ESide::enemy, {0, 0.5f, 2});
    CTank* landing = Dummy("Landing", ESide::enemy, {6, 0.5f, 10}, {});
    CTank* near = Dummy("Near", ESide::enemy, {6, 0.5f, 11});
    CBullet* ot = Fire({0, 0.5f, -2}, EBullet::bulletOt, ESide::player, landing, 1);
    CBullet* aoe = Fire({-1, 0.5f, -2}, EBullet::bulletAoe, ESide::player, landing, 1, 10, 2);
    // This frame registers both bullets, so the round ends while they are already flying.
    Frames(1);
    game()->OnRoundFinished.Execute(true);
    // Longer than the 1 s flight of both bullets. Landing has no collider, so the single hit on
    // Near, 1 unit beyond the landing point and within the radius of 2, comes from the area bullet
    // alone.
    runtime.RunFor(1.2);
    EXPECT_FALSE(Flying(ot));
    EXPECT_FALSE(Flying(aoe));
    EXPECT_EQ(Hits(passed), 0) << "neither bullet hit on its way";
    EXPECT_EQ(Hits(near), 1) << "the area bullet hit around its landing point";
}

TEST_F(Bullets, ATargetGoneDuringTheFlightLeavesTheBulletFlyingToWhereItWasLastSeen) {
    runtime.FrameDuration(1.0 / 60);
    CTank* dying = Dummy("Dying", ESide::enemy, {0, 0, 10}, {});
    CTank* destroyed = Dummy("Destroyed", ESide::enemy, {4, 0, 10}, {});
    CBullet* toDying = Fire({0, 0, 0}, EBullet::bulletOt, ESide::player, dying, 1);
    CBullet* toDestroyed = Fire({4, 0, 0}, EBullet::bulletOt, ESide::player, destroyed, 1);
    runtime.RunFor(0.3);
    dying->gameObject().SetActive(false); // a dead enemy is switched off, not destroyed
    // Moving the target after switching it off separates the two cases: a bullet that had stopped
    // reading an inactive target would still hold z = 10.
    dying->transform().position({0, 0, 14});
    Engine::Object::Destroy(&destroyed->gameObject());
    runtime.RunFor(0.2);
    EXPECT_EQ(toDying->prevTargetPos, Vector3(0, 0, 14)) << "a switched-off target still exists";
    EXPECT_EQ(toDestroyed->prevTargetPos, Vector3(4, 0, 10)) << "the last position seen";
    // 1.1 s in all, past the 1 s flight.
    runtime.RunFor(0.6);
    EXPECT_FALSE(Flying(toDying));
    EXPECT_FALSE(Flying(toDestroyed));
    // The bullet covers about 10 units in 1 s, or 0.17 a frame, and its last step may fall short
    // of the end, so the check asks for more than 9 and not for exactly 10.
    EXPECT_GT(toDestroyed->transform().position().z, 9.0f) << "it flew on to the last position seen";
    EXPECT_EQ(level()->Bullets.Count(), 0);
}

TEST_F(Bullets, ABulletTakenAgainFromThePoolFliesAsANewOne) {
    runtime.FrameDuration(1.0 / 60);
    CTank* first = Dummy("First", ESide::enemy, {0, 0.5f, 3});
    CBullet* b = Fire({0, 0.5f, 0}, EBullet::bulletOt, ESide::player, first, 0.5f);
    int effects = 0;
    b->FX_HitTarget.Subscribe([&](const Engine::Ref<CBullet>&) { ++effects; });
    runtime.RunFor(0.5);
    ASSERT_FALSE(Flying(b));
    EXPECT_EQ(Hits(first), 1);
    CTank* second = Dummy("Second", ESide::enemy, {5, 0.5f, 3});
    // Side, kind and radius all differ from the first flight, so anything left over from it would
    // show in the checks below.
    CBullet* again = Fire({5, 0.5f, 0}, EBullet::bulletAoe, ESide::enemy, second, 0.5f, 10, 1);
    ASSERT_EQ(again, b) << "the pool hands the same bullet out again";
    EXPECT_FALSE(again->hitTarget);
    Frames(2);
    // The first view belongs to the bulletOt of the first flight and the second to bulletAoe.
    // Reuse must switch the old one off as well as the new one on.
    EXPECT_FALSE(again->projectileView[0]->activeSelf());
    EXPECT_TRUE(again->projectileView[1]->activeSelf()) << "dressed for its new kind";
    EXPECT_EQ(again->trailRends[1]->colorGradient.Evaluate(0), again->redGr.Evaluate(0))
        << "an enemy's trail";
    // The target starts on the bullet's own side and changes only now, two frames into the flight
    // and before the contact. The hit below therefore also shows that the side is read at the
    // contact, not when the bullet is fired.
    second->side.Value(ESide::player); // the enemy bullet's target is of the other side
    runtime.RunFor(0.6);
    EXPECT_EQ(Hits(second), 1) << "its contacts are watched again";
    // The subscription made before the first flight outlives the return to the pool, so the
    // counter holds one effect from each flight.
    EXPECT_EQ(effects, 2) << "one hit effect a flight";
    EXPECT_EQ(level()->Bullets.Count(), 0);
}

} // namespace
