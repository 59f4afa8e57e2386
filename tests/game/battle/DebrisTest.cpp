// What a tank leaves when it blows up: its debris parts leave the tank, fly apart and tumble,
// shrink, and are gone 2 s later; the tank's own body can be thrown up; parts or tanks destroyed
// early are skipped.
#include "BattleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/CHealth.h"
#include "game/battle/STank.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Quaternion;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Pavrel::Systems::STank;

// At 0.02 s a step, the full blast of 300 on mass 1 gives 300 * 0.02 = 6 units a second, the bound
// used below.
constexpr float Frame = 0.02f; // one physics step a frame
// The fastest a part can leave: the full blast of 300 on a part of mass 1 over one step.
constexpr float FastestPart = 300 * Frame;

// Where a part was before the blast, in world space, so it can still be compared after the part
// has left its parent.
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

class Debris : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Plain", TestSupport::BattleLevel("Plain", {})}});
        runtime.FrameDuration(Frame);
        tanks = System<STank>();
        // A fixed seed, set after booting, makes the random part of each blast the same on every
        // run, whatever the boot drew before.
        Engine::Random::InitState(7);
    }
    // The time scale is global and would carry over into the next test. TearDown runs even after a
    // failed ASSERT, so a test that stops the clock cannot freeze the ones that follow.
    void TearDown() override { Engine::Time::timeScale(1); }

    // A registered tank of the template with 100 hit points.
    CTank* Registered(const std::string& name, ESide side) {
        CTank* tank = Tank("Prefabs/Tanks/" + name, side, where);
        tank->health->MaxHp.Value(100);
        tank->health->Hp.Value(100);
        // One frame lets the tank systems register the tank. The tests rely on what registration
        // sets up, such as the kinematic body.
        Frames(1);
        return tank;
    }
    // Minus infinity empties any amount of health, and going through changeHp sets off the game's
    // own handling of a death.
    static void Kill(CTank& tank) { tank.health->changeHp.Execute(-std::numeric_limits<float>::infinity()); }
    static std::vector<Engine::Rigidbody*> Parts(const CTank& tank) {
        std::vector<Engine::Rigidbody*> parts;
        // A reference to a destroyed part tests false, while the list itself keeps its entry. The
        // size of the result is therefore the number of parts that still exist, and its pointers
        // hold only as long as those parts do.
        for (const Engine::Ref<Engine::Rigidbody>& part : tank.explodePartsRbs)
            if (part) parts.push_back(part.TryGet());
        return parts;
    }
    // Keeps the order of the parts, so index i means the same part in both lists.
    static std::vector<Placement> Placements(const std::vector<Engine::Rigidbody*>& parts) {
        std::vector<Placement> placed;
        for (const Engine::Rigidbody* part : parts)
            placed.push_back({part->transform().position(), part->transform().rotation()});
        return placed;
    }

    STank* tanks = nullptr;
    const Vector3 where{2, 0, 20};
};

struct ExplodeCase {
    const char* templateName;
    ESide side;
};
class Explosions : public Debris, public ::testing::WithParamInterface<ExplodeCase> {};

TEST_P(Explosions, FlingEveryPartApartSpinningAndShrinkingThenClearThem) {
    CTank* tank = Registered(GetParam().templateName, GetParam().side);
    const std::vector<Engine::Rigidbody*> parts = Parts(*tank);
    // With no parts the loops below would pass without checking anything, so an empty template
    // stops the test here.
    ASSERT_GE(parts.size(), 5u) << "the template has its debris";
    const std::vector<Placement> before = Placements(parts);
    for (Engine::Rigidbody* part : parts)
        EXPECT_FALSE(part->gameObject().activeInHierarchy()) << "hidden while the tank lives";

    Kill(*tank);
    EXPECT_FALSE(tank->gameObject().activeSelf()) << "the tank itself is switched off at once";
    const float flown = 0.3f;
    runtime.RunFor(flown);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Engine::Rigidbody& part = *parts[i];
        const std::string name = part.gameObject().Name();
        EXPECT_TRUE(part.gameObject().activeInHierarchy()) << name;
        EXPECT_FALSE(part.transform().IsChildOf(*tank->tr)) << name << " left the tank";
        EXPECT_FALSE(part.isKinematic()) << name;
        EXPECT_TRUE(part.GetComponent<Engine::Collider>()->isTrigger()) << name;
        // After 0.3 s a part can be at most 6 * (0.3 + 0.02) = 1.92 units away. The extra frame
        // allows for one more step than the time asked for. The lower bound of 0.2 shows that it
        // was really flung.
        const float travelled = glm::distance(part.transform().position(), before[i].position);
        EXPECT_GT(travelled, 0.2f) << name;
        EXPECT_LT(travelled, FastestPart * (flown + Frame)) << name << " within what the blast can throw";
        // The angle is in degrees: a turn of more than 5 shows a tumble and not rounding.
        EXPECT_GT(Engine::Quaternions::Angle(part.transform().rotation(), before[i].rotation), 5) << name;
    }
    // 0.45 s after the blast in all, when the shrinking must have reached 0.3.
    runtime.RunFor(0.15f);
    for (const Engine::Rigidbody* part : parts)
        EXPECT_NEAR(part->transform().localScale().x, 0.3f, 1e-4f) << part->gameObject().Name() << " shrunk";

    // 2.05 s in all, just past the 2 s of the clean-up. The pointers in parts are dead from here
    // on, so the count is taken afresh from the tank's own references.
    runtime.RunFor(1.6f);
    EXPECT_EQ(Parts(*tank).size(), 0u) << "every part is gone 2 s after the blast";
}
// The template name also becomes the test's name, and GoogleTest refuses duplicates, so a template
// can be listed only once.
INSTANTIATE_TEST_SUITE_P(Templates, Explosions,
                         ::testing::Values(ExplodeCase{"Ot_1", ESide::enemy},
                                           ExplodeCase{"Aoe_5", ESide::enemy},
                                           ExplodeCase{"Boss_1", ESide::enemy},
                                           ExplodeCase{"Ot_8", ESide::player}),
                         [](const auto& info) { return std::string(info.param.templateName); });

TEST_F(Debris, ForcedExplosionSwitchesTheTankOffTwoSecondsLaterOnRealTime) {
    CTank* tank = Registered("Ot_2", ESide::enemy);
    // With the game clock at 0, a timer on game time would never run out, so the switch-off below
    // can only come from real time.
    Engine::Time::timeScale(0);
    tanks->ForceExplode(*tank);
    // Checked before any frame runs: the forced blast frees the parts within the call. Unlike a
    // kill, it leaves the tank itself on for now.
    for (const Engine::Rigidbody* part : Parts(*tank))
        EXPECT_FALSE(part->isKinematic()) << part->gameObject().Name();
    runtime.RunFor(1.9f);
    EXPECT_TRUE(tank->gameObject().activeSelf());
    // 1.9 s and then 2.05 s put one check on each side of the 2 s mark.
    runtime.RunFor(0.15f);
    EXPECT_FALSE(tank->gameObject().activeSelf());
}

struct ThrowCase {
    const char* name;
    bool kinematic;
};
class BodyThrows : public Debris, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(BodyThrows, LiftADynamicTankByItsDeathForceAndSetItTumbling) {
    CTank* tank = Registered("Ot_4", ESide::enemy);
    ASSERT_TRUE(tank->rb->isKinematic()) << "kinematic once registered";
    // Registration made the body kinematic, so each case sets the state it needs by hand.
    tank->rb->isKinematic(GetParam().kinematic);
    // Without gravity, the climb over the five frames below depends on the throw alone.
    tank->rb->useGravity(false);
    tanks->AddForceRb(*tank);
    const bool thrown = !GetParam().kinematic;
    // The throw is an impulse: the velocity is there at once, before any physics step, and equals
    // force over mass. A deathForce of 10 on a mass of 2 would give 5 straight up. A kinematic
    // body must stay at rest.
    EXPECT_EQ(tank->rb->velocity(), thrown ? Vector3(0, tank->deathForce / tank->rb->mass(), 0) : Vector3(0));
    // Only whether the body spins is checked, not how fast or which way.
    EXPECT_EQ(glm::length(tank->rb->angularVelocity()) > 0, thrown);
    const Vector3 at = tank->transform().position();
    Frames(5);
    EXPECT_EQ(tank->transform().position().y > at.y, thrown);
}
INSTANTIATE_TEST_SUITE_P(Cases, BodyThrows,
                         ::testing::Values(ThrowCase{"Dynamic", false}, ThrowCase{"Kinematic", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case destroys something the explosion holds on to; run under the address sanitiser.
struct GoneCase {
    const char* name;
    bool partBeforeBlast; // one debris part
    bool wreckInFlight;   // the debris, 0.1 s after the blast
    bool tankInFlight;    // the exploded tank, 0.1 s after the blast
};
class GoneEarly : public Debris, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneEarly, IsSkipped) {
    const GoneCase& c = GetParam();
    CTank* tank = Registered("Aoe_2", ESide::enemy);
    std::vector<Engine::Rigidbody*> parts = Parts(*tank);
    // Taken before the blast, while the tank and its debris are still whole, so it can be
    // destroyed later without asking the tank for it.
    Engine::GameObject& wreck = tank->explodePartsTr->gameObject();
    if (c.partBeforeBlast) {
        Engine::Object::Destroy(&parts.front()->gameObject());
        // The frame lets the destruction take effect, so the part is already gone when the rest
        // are counted and the tank blows up.
        Frames(1);
    }
    // Counted after the early destruction, so one expectation fits every case: with six parts, it
    // would be five in the first case and six in the others.
    const std::size_t left = Parts(*tank).size();
    Kill(*tank);
    runtime.RunFor(0.1f);
    EXPECT_EQ(Parts(*tank).size(), left);
    for (const Engine::Rigidbody* part : Parts(*tank))
        EXPECT_FALSE(part->isKinematic()) << part->gameObject().Name() << " still flies";
    if (c.wreckInFlight) Engine::Object::Destroy(&wreck);
    if (c.tankInFlight) Engine::Object::Destroy(&tank->gameObject());
    // Runs past the 2 s clean-up, which then comes due for objects that no longer exist. The tank
    // pointer may be dead by now, so the check that follows asks only the log.
    runtime.RunFor(2.5f);
    EXPECT_EQ(ErrorsContaining(""), 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, GoneEarly,
                         ::testing::Values(GoneCase{"PartBeforeTheBlast", true, false, false},
                                           GoneCase{"DebrisInFlight", false, true, false},
                                           GoneCase{"TankInFlight", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
