/*
 * Steps particle systems through fixed quarter-second frames and checks emission, ageing, motion,
 * limits and playback control. Burst builds a configured one-shot system that begins playing when
 * its object is activated, but its first particles appear in the next Step. Tests can therefore
 * still change settings between the two. Expected counts follow from the frame length, so changing
 * it means reworking the numbers.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

class Particles : public ::testing::Test {
protected:
    // 0.25 is exact in binary, so sums of frames hit whole seconds without rounding. RunFor(1) is
    // four frames.
    Particles() { runtime.FrameDuration(0.25); }
    // A one-shot effect: one burst of `count` at its start, nothing by rate.
    ParticleSystem& Burst(int count, float duration, float lifetime, GameObject* parent = nullptr) {
        GameObject* go = parent ? GameObject::Create("fx", &parent->transform()) : GameObject::Create("fx");
        go->SetActive(false); // configure before it plays on enable
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = duration;
        ps->main.looping = false;
        ps->main.startLifetime = lifetime;
        ps->main.startSpeed = 0;
        ps->emission.rateOverTime = 0;
        // One burst at time 0. The rate is zeroed above so that particle counts come from bursts
        // alone, unless a test sets a rate itself.
        ps->emission.bursts = {{0, count}};
        go->SetActive(true);
        return *ps;
    }
    Engine::Runtime runtime;
};

TEST_F(Particles, OneShotLivesUntilItsDurationAndItsLastParticleAreOver) {
    ParticleSystem& fx = Burst(10, 2, 1);
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), 10);
    EXPECT_TRUE(fx.IsAlive());
    runtime.RunFor(1);
    EXPECT_EQ(fx.particleCount(), 0) << "a second old";
    EXPECT_TRUE(fx.IsAlive()) << "still within its duration";
    // The step and the two runs add up to 0.25 + 1 + 0.75 = 2 seconds, the whole duration. The
    // particles are already gone, so nothing keeps the system alive.
    runtime.RunFor(0.75);
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(Particles, StopEndsEmissionAndLetsLiveParticlesFinish) {
    ParticleSystem& fx = Burst(0, 10, 1);
    // 8 a second times 0.25 s gives two particles a frame.
    fx.emission.rateOverTime = 8;
    fx.main.looping = true;
    runtime.RunFor(0.5);
    EXPECT_EQ(fx.particleCount(), 4) << "two a frame";
    fx.Stop();
    // The first pair was a frame old when emission stopped, so three more frames bring it to 0.25
    // + 0.75 = 1 s, its full lifetime. The second pair is a frame younger and goes in the next
    // step.
    runtime.RunFor(0.75);
    EXPECT_EQ(fx.particleCount(), 2) << "the first frame's have lived their second";
    EXPECT_TRUE(fx.IsAlive());
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), 2);
}

TEST_F(Particles, LoopingSystemsBurstAgainEachCycle) {
    // A lifetime of 0.1 s is shorter than a frame, so each particle is counted in just one frame
    // and the per-frame counts can be added up.
    ParticleSystem& fx = Burst(3, 1, 0.1f);
    fx.main.looping = true;
    fx.emission.bursts = {{0, 3}, {0.5f, 2}};
    int emitted = 0;
    // Seven frames cover 1.75 s, with bursts at 0, 0.5, 1 and 1.5 s: 3 + 2 + 3 + 2 = 10. An eighth
    // would end at 2 s, where the third cycle starts.
    for (int frame = 0; frame < 7; ++frame) {
        runtime.Step();
        emitted += fx.particleCount();
    }
    EXPECT_EQ(emitted, 10) << "two cycles of 3 + 2";
}

TEST_F(Particles, GravitySpeedColourAndSizeFollowTheirSettings) {
    ParticleSystem& fx = Burst(1, 5, 2);
    fx.main.gravityModifier = 1;
    fx.main.startSize = 2;
    fx.main.startColor = Color{1, 1, 1, 1};
    fx.shape.radius = 0;
    fx.colorOverLifetime.enabled = true;
    fx.colorOverLifetime.color = Engine::Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 0});
    fx.sizeOverLifetime.enabled = true;
    fx.sizeOverLifetime.size = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    runtime.Step();
    // The first step emits the particle at age 0, so it is now 1 s old, halfway through its life.
    // Colour is midway between the two ends and size is 2 * 0.5 = 1.
    runtime.RunFor(1);
    const Engine::Particle& p = fx.Particles().at(0);
    EXPECT_FLOAT_EQ(p.age, 1);
    EXPECT_FLOAT_EQ(p.velocity.y, -9.81f);
    // Speed grows before each move, so the four frames travel 1, 2, 3 and 4 units of g * dt * dt.
    // That gives about -6.13, where the continuous formula would give -4.905.
    EXPECT_NEAR(p.position.y, -9.81f * 0.25f * 0.25f * (1 + 2 + 3 + 4), 1e-4)
        << "integrated a frame at a time";
    EXPECT_EQ(p.color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(p.size, 1);
}

TEST_F(Particles, ConeSendsParticlesForwardAtTheirStartSpeed) {
    ParticleSystem& fx = Burst(50, 5, 5);
    fx.main.startSpeed = {2, 4};
    fx.shape.angle = 10;
    // The turn of 90 degrees about y points the emitter's forward axis along world +x. With World
    // simulation the velocities are in world axes and can be checked directly.
    fx.gameObject().transform().rotation(Engine::Quaternions::Euler(0, 90, 0));
    fx.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    runtime.Step();
    ASSERT_EQ(fx.particleCount(), 50);
    for (const Engine::Particle& p : fx.Particles()) {
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, 2 - 1e-4);
        EXPECT_LE(speed, 4 + 1e-4);
        // x divided by speed is the cosine of the angle to +x. A smaller angle has a larger
        // cosine, so staying within 10 degrees means being above about 0.985.
        EXPECT_GT(p.velocity.x / speed, std::cos(10.0f * 3.14159265f / 180) - 1e-4)
            << "within 10 degrees of world +x";
    }
}

TEST_F(Particles, LocalParticlesMoveWithTheEmitterAndWorldOnesStay) {
    ParticleSystem& local = Burst(1, 5, 5);
    ParticleSystem& world = Burst(1, 5, 5);
    local.shape.radius = world.shape.radius = 0;
    world.main.simulationSpace = Engine::ParticleSimulationSpace::World;
    runtime.Step();
    // The emitters move after emission and no step follows, so only the simulation-to-world matrix
    // can account for the difference between the two systems.
    local.transform().position({3, 0, 0});
    world.transform().position({3, 0, 0});
    auto inWorld = [](const ParticleSystem& s) {
        return Vector3(s.SimulationToWorld() * Engine::Vector4(s.Particles()[0].position, 1));
    };
    EXPECT_EQ(inWorld(local), Vector3(3, 0, 0));
    EXPECT_EQ(inWorld(world), Vector3(0, 0, 0));
}

TEST_F(Particles, PlayStopAndAliveReachTheSystemsOfDescendants) {
    ParticleSystem& root = Burst(1, 1, 3);
    ParticleSystem& child = Burst(1, 1, 0.5f, &root.gameObject());
    // The child's particle lived 0.5 s and is gone. The root's lives 3 s, so the root stays alive
    // past its own duration until Clear removes it.
    runtime.RunFor(1);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(root.IsAlive());
    root.Clear();
    EXPECT_FALSE(root.IsAlive());
    root.Play();
    EXPECT_TRUE(child.IsEmitting());
    root.Stop();
    EXPECT_FALSE(child.IsEmitting());
}

TEST_F(Particles, CapsAtMaxParticlesAndDeactivationClears) {
    ParticleSystem& fx = Burst(100, 5, 5);
    fx.main.maxParticles = 30;
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), 30);
    fx.gameObject().SetActive(false);
    // Checked without a step in between: deactivation itself drops the particles.
    EXPECT_EQ(fx.particleCount(), 0);
    fx.gameObject().SetActive(true);
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), 30) << "played again on enable";
}

struct Oversized {
    const char* name;
    int burst;
    float rate;
    int maxParticles;
    int held;     // after two frames
    int warnings; // about the maximum
};

// Takes the runtime and Burst from Particles and adds the parameter through a second base, as
// GoogleTest needs when the fixture already derives from Test.
class OversizedEmission : public Particles, public ::testing::WithParamInterface<Oversized> {};

TEST_P(OversizedEmission, IsClampedToTheSystemsMaximumWithOneWarning) {
    // Capturing starts before the system exists, so messages from setup count as well.
    Engine::LogCapture log;
    ParticleSystem& fx = Burst(GetParam().burst, 5, 5);
    fx.main.looping = true;
    fx.main.maxParticles = GetParam().maxParticles;
    fx.emission.rateOverTime = GetParam().rate;
    runtime.Step();
    // The second step shows that the warning isn't repeated and the count stays within the
    // maximum.
    runtime.Step();
    EXPECT_EQ(fx.particleCount(), GetParam().held);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "maxParticles"), GetParam().warnings);
    // The total equals the number of expected warnings, so no other message was logged either.
    EXPECT_EQ(log.Entries().size(), static_cast<std::size_t>(GetParam().warnings));
}

// The warning is for a maxParticles above MaxParticlesCap, not for emission that merely fills a
// permitted maximum such as 500. Rates like 3e38 give 7.5e37 particles for a quarter-second frame,
// far beyond an int, so they must be limited before conversion. A negative rate emits nothing, and
// a negative maximum holds nothing.
INSTANTIATE_TEST_SUITE_P(Figures, OversizedEmission,
                         ::testing::Values(Oversized{"HugeBurstHugeMaximum", 2147483647, 0, 2147483647,
                                                     ParticleSystem::MaxParticlesCap, 1},
                                           Oversized{"HugeRateHugeMaximum", 0, 1e30f, 2147483647,
                                                     ParticleSystem::MaxParticlesCap, 1},
                                           Oversized{"HugeBurst", 2147483647, 0, 500, 500, 0},
                                           Oversized{"HugeRate", 0, 3e38f, 500, 500, 0},
                                           Oversized{"NegativeRate", 0, -1e30f, 500, 0, 0},
                                           Oversized{"NegativeMaximum", 10, 10, -5, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Particles, SameSeedSameParticles) {
    ParticleSystem& a = Burst(5, 5, 5);
    ParticleSystem& b = Burst(5, 5, 5);
    // Seeds are set before the first step, when the random start speeds are drawn.
    a.randomSeed = b.randomSeed = 42;
    a.main.startSpeed = b.main.startSpeed = {1, 9};
    runtime.Step();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
    // Shows that the particles of one system do vary. Otherwise the comparison above would also
    // pass with identical velocities everywhere.
    EXPECT_NE(a.Particles()[0].velocity, a.Particles()[1].velocity);
}

} // namespace
