/*
 * Runs the example systems through simulated frames and judges them by an integer counter, by log
 * lines and by object positions. Counted builds an object with the three example records, Execute
 * fires the command on the first and Count reads the number on the second, so a test sees which
 * system is serving the entity by whether the number rises, falls or stays. Changes to records
 * take effect at a late frame and some systems start up over game time, so the calls that advance
 * the runtime are part of what is tested. The parameterised fixtures derive from EcsExamples to
 * reuse these helpers.
 */
#include "FrameworkFixture.h"

#include "engine/core/Transform.h"
#include "framework/ecs/Examples/CExampleComponent1.h"
#include "framework/ecs/Examples/CExampleComponent2.h"
#include "framework/ecs/Examples/CExampleComponent3.h"
#include "framework/ecs/Examples/CRotatingThing.h"
#include "framework/ecs/Examples/CSExampleOnComponentSystem.h"
#include "framework/ecs/Examples/CSRotatingThing.h"
#include "framework/ecs/Examples/ESExampleOnEntitySystem1.h"
#include "framework/ecs/Examples/ESExampleOnEntitySystem2.h"
#include "framework/ecs/Examples/ESRotatingThing.h"

#include <numbers>
#include <string>

namespace {

using namespace Tarnix::Examples::Components;
using namespace Tarnix::Examples::Systems;

class EcsExamples : public TestSupport::FrameworkTest {
protected:
    // An object with the three example records, as the example scene has it.
    Engine::GameObject* Counted(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<CExampleComponent1>();
        go->AddComponent<CExampleComponent2>();
        go->AddComponent<CExampleComponent3>();
        return go;
    }
    // Moves the counter only while a system is serving the entity. Calls made at other times are
    // lost rather than kept for later.
    static void Execute(Engine::GameObject* go, int times) {
        for (int i = 0; i < times; ++i)
            go->GetComponent<CExampleComponent1>()->ExampleRC.Execute();
    }
    static int Count(Engine::GameObject* go) {
        return go->GetComponent<CExampleComponent2>()->ExampleIntProperty;
    }
    int Logged(const std::string& line) const { return log.Count(Engine::LogType::Log, line); }
};

TEST_F(EcsExamples, TheThirdRecordDecidesWhetherTheCounterGoesUpOrDown) {
    Spawn<ESExampleOnEntitySystem1>("ES1");
    Spawn<ESExampleOnEntitySystem2>("ES2");
    Engine::GameObject* thing = Counted("thing");
    // 2.1 seconds carries the second system past its 2-second start-up, so both systems are ready
    // before the counting begins.
    runtime.RunFor(2.1);
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem2]: system initialization finished"), 1);
    Execute(thing, 3);
    EXPECT_EQ(Count(thing), 3);

    // The record is off at once, but the first system keeps the entity until the late-frame
    // rebuild, so the next call still counts up, from 3 to 4.
    thing->GetComponent<CExampleComponent3>()->Disable();
    Execute(thing, 1);
    EXPECT_EQ(Count(thing), 4) << "the entity changes systems only at the late-frame rebuild";
    runtime.Step();
    // The step has handed the entity to the second system, and four calls count down from 4 to 0.
    Execute(thing, 4);
    EXPECT_EQ(Count(thing), 0);
    // One line of each kind shows a single handover: the entity joined the first system, left it,
    // then joined the second.
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem1]: thing was registered"), 1);
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem1]: thing was unregistered"), 1);
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem2]: thing was registered"), 1);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(EcsExamples, TheCountingDownSystemStartsSlowlyAndWorksAlone) {
    Engine::GameObject* thing = Counted("thing");
    // Switched off before the first frame, so the entity qualifies for the counting-down system
    // from the start.
    thing->GetComponent<CExampleComponent3>()->enabled(false);
    Spawn<ESExampleOnEntitySystem2>("ES2");
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem2]: system initialization started"), 1);
    // The waits of 1.9 and 0.2 seconds lie on either side of the 2-second mark. The two calls
    // between them are dropped, which is why the final count is -2 and not -4.
    runtime.RunFor(1.9);
    Execute(thing, 2);
    EXPECT_EQ(Count(thing), 0) << "not serving during its 2-second start-up";
    EXPECT_EQ(Logged("[ESExampleOnEntitySystem2]: system initialization finished"), 0);
    runtime.RunFor(0.2);
    Execute(thing, 2);
    EXPECT_EQ(Count(thing), -2);
    EXPECT_EQ(
        Errors("Missing required system! EntitySystem = Tarnix.Examples.Systems.ESExampleOnEntitySystem2; "
               "requiredSystem = Tarnix.Examples.Systems.ESExampleOnEntitySystem1"),
        2)
        << "at the start hook and after the start-up";
}

// speed is in radians per second, and after50Steps is the expected position one simulated second
// after the start.
struct RotationCase {
    const char* name;
    bool perComponent;
    float speed;
    Engine::Vector3 after50Steps;
};
class RotatingThings : public EcsExamples, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotatingThings, CircleTheirCreationSpotAtEachPhysicsStep) {
    runtime.FrameDuration(0.02); // one physics step per frame
    if (GetParam().perComponent)
        Spawn<CSRotatingThing>("CSRotatingThing");
    else
        Spawn<ESRotatingThing>("ESRotatingThing");
    Engine::GameObject* go = Engine::GameObject::Create("thing");
    // Holds the object inactive until position, radius and speed are set, so the record begins its
    // life with the values of this case.
    go->SetActive(false);
    go->transform().position({2, 3, 5});
    CRotatingThing* thing = go->AddComponent<CRotatingThing>();
    thing->Radius = 1.5f;
    thing->RotationSpeed = GetParam().speed;
    go->SetActive(true);
    runtime.Step();
    // The centre is (2, 3), so angle 0 with radius 1.5 gives x = 2 + 1.5 = 3.5 and leaves y at 3.
    // The starting z of 5 is not kept; the system places the object at z = 0.
    EXPECT_EQ(go->transform().position(), Engine::Vector3(3.5f, 3, 0)) << "placed at angle 0 on registration";
    // 50 steps of 0.02 s make one second, so the angle turned equals RotationSpeed.
    runtime.RunFrames(50);
    const Engine::Vector3 at = go->transform().position();
    EXPECT_NEAR(at.x, GetParam().after50Steps.x, 1e-4);
    EXPECT_NEAR(at.y, GetParam().after50Steps.y, 1e-4);
    EXPECT_EQ(at.z, 0);
}

// Around (2, 3) a quarter turn ends straight above the centre at y = 3 + 1.5 = 4.5, and a half
// turn ends opposite the start at x = 2 - 1.5 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Systems, RotatingThings,
    ::testing::Values(RotationCase{"StillPerEntity", false, 0, {3.5f, 3, 0}},
                      RotationCase{
                          "QuarterTurnPerEntity", false, std::numbers::pi_v<float> / 2, {2, 4.5f, 0}},
                      RotationCase{"HalfTurnPerComponent", true, std::numbers::pi_v<float>, {0.5f, 3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DelayedLineCase {
    const char* name;
    bool disableComponent, disableSystem;
    int lines;
};
class DelayedRegistrationLine : public EcsExamples, public ::testing::WithParamInterface<DelayedLineCase> {};

TEST_P(DelayedRegistrationLine, ComesFiveSecondsLaterUnlessEitherSideIsDisabled) {
    CSExampleOnComponentSystem* system = Spawn<CSExampleOnComponentSystem>("CSExampleOnComponentSystem");
    Engine::GameObject* thing = Counted("thing");
    // Stops half a second before the line is due, so a component or system switched off now is
    // switched off while the line is still pending. The further second ends at 5.5 s, past the due
    // time.
    runtime.RunFor(4.5);
    if (GetParam().disableComponent) thing->GetComponent<CExampleComponent1>()->Disable();
    if (GetParam().disableSystem) system->enabled(false);
    EXPECT_EQ(Logged("was registered 5 second ago"), 0);
    runtime.RunFor(1.0);
    EXPECT_EQ(Logged("[CSExampleOnComponentSystem]: thing was registered 5 second ago"), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayedRegistrationLine,
                         ::testing::Values(DelayedLineCase{"Kept", false, false, 1},
                                           DelayedLineCase{"ComponentDisabled", true, false, 0},
                                           DelayedLineCase{"SystemDisabled", false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EcsExamples, UpdateLinesComeOnlyWhenAskedFor) {
    CSExampleOnComponentSystem* system = Spawn<CSExampleOnComponentSystem>("CSExampleOnComponentSystem");
    Counted("thing");
    runtime.RunFrames(3);
    EXPECT_EQ(Logged("update"), 0);
    // The flag takes effect on a running system: one component over three frames gives three
    // lines.
    system->LogUpdateMessages = true;
    runtime.RunFrames(3);
    EXPECT_EQ(Logged("[CSExampleOnComponentSystem]: thing update"), 3);
}

} // namespace
