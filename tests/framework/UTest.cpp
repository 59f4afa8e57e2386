/*
 * Exercises a set of static helpers for tweens, disposables, hierarchies, layers, physics, number
 * formatting, random draws and lookup tables. Tests that touch the scene share a fixture that
 * builds a small object tree and drive time through the runtime, because destruction, tweens and
 * delayed actions take effect only as frames pass. Pure conversions run as tables of inputs and
 * results, without that fixture. Several tests check a state both before and after a frame step,
 * so the order of those calls is part of what they verify.
 */
#include "FixtureMarker.h"
#include "FrameworkFixture.h"
#include "engine/render/Material.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/tween/Tweens.h"
#include "framework/studio/U.h"

#include <cmath>
#include <string>
#include <vector>

ENGINE_REGISTER(Fixtures::Marker);

namespace {

using Marked = Fixtures::Marker;

class UTest : public TestSupport::FrameworkTest {
protected:
    // root (Marked) -> a (Marked, inactive) -> a1 (Marked); root -> b
    UTest() {
        root = Engine::GameObject::Create("root");
        root->AddComponent<Marked>();
        a = Engine::GameObject::Create("a", &root->transform());
        a->AddComponent<Marked>();
        // With a inactive, a1 is inactive in the hierarchy too, so the child helpers are tested on
        // objects that an active-only search would miss.
        a->SetActive(false);
        Engine::GameObject::Create("a1", &a->transform())->AddComponent<Marked>();
        b = Engine::GameObject::Create("b", &root->transform());
    }
    // Starts a one-second tween on a new object and counts its completions in the caller's
    // variable, which must outlive the tween because it is captured by reference.
    Engine::Tween Slide(int& completions) {
        return Engine::Tweens::MoveX(Engine::GameObject::Create("slider")->transform(), 10, 1)
            .OnComplete([&completions] { ++completions; });
    }

    // Plain pointers into the scene. Once a test destroys one of these objects it must use a Ref
    // instead, as the hierarchy test does.
    Engine::GameObject* root;
    Engine::GameObject* a;
    Engine::GameObject* b;
};

TEST_F(UTest, TweenBatchesSkipEmptyDeadAndStaleHandles) {
    int liveDone = 0, killedDone = 0, newDone = 0;
    Engine::Tween live = Slide(liveDone);
    Engine::Tween killed = Slide(killedDone);
    killed.Kill();
    Engine::Tween stale = Slide(killedDone);
    stale.Kill();
    // Created after two tweens have been killed, so if handles were matched by a reused slot
    // alone, the stale ones in the batch below would end this tween.
    Engine::Tween fresh = Slide(newDone);
    U::Tweens::KillAll({live, Engine::Tween(), killed, stale});
    EXPECT_FALSE(live.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    // Runs past the one-second duration, so the fresh tween finishes while the killed ones must
    // stay silent.
    runtime.RunFor(1.5);
    EXPECT_EQ(liveDone, 0);
    EXPECT_EQ(killedDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_FALSE(U::IsActive(fresh));
    EXPECT_FALSE(U::IsActive(Engine::Tween()));

    int completions = 0;
    Engine::Tween completed = Slide(completions);
    // The same tween appears twice; the first entry completes it, and the second must not fire the
    // callback again.
    U::Tweens::CompleteTweens({completed, Engine::Tween(), completed});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(completed.IsActive());
}

TEST_F(UTest, TweenBatchesPausePlayAndRewind) {
    Engine::Transform& slider = Engine::GameObject::Create("slider")->transform();
    // The delay is part of the test: after play, one second covers 0.5 s of waiting and 0.5 s of
    // movement.
    Engine::Tween move = Engine::Tweens::MoveX(slider, 10, 1).SetEase(Engine::Ease::Linear).SetDelay(0.5f);
    U::Tweens::PauseAll({move, Engine::Tween()});
    runtime.RunFor(1);
    EXPECT_EQ(slider.position().x, 0);
    U::Tweens::PlayAll({move});
    runtime.RunFor(1);
    EXPECT_GT(slider.position().x, 0);
    // Rewinding puts the slider back at the start but keeps the tween alive, so it can be played
    // again.
    U::Tweens::RewindAll({move});
    EXPECT_EQ(slider.position().x, 0);
    EXPECT_TRUE(move.IsActive());
    U::Tweens::PlayAll({move});
    // 0.4 s is less than the delay of 0.5 s. Had the delay not been restarted, the slider would
    // already have moved.
    runtime.RunFor(0.4);
    EXPECT_EQ(slider.position().x, 0) << "the start delay runs again after a rewind";
}

TEST_F(UTest, DisposalBatchesEndEverySetEntryAndSetsForGood) {
    int ended = 0;
    const Engine::Disposable first([&] { ++ended; });
    const Engine::Disposable second([&] { ++ended; });
    // The batch holds copies, yet the repeated handle runs its action once, so copies share the
    // disposed state. The empty entry is skipped.
    U::Disp::KillAll({first, Engine::Disposable(), second, first});
    EXPECT_EQ(ended, 2);

    Engine::CompositeDisposable set;
    set.Add(Engine::Disposable([&] { ++ended; }));
    U::Disp::KillAll({&set, nullptr});
    EXPECT_EQ(ended, 3);
    // A composite that has been disposed ends whatever is added later at once, so the counter
    // rises without another call.
    set.Add(Engine::Disposable([&] { ++ended; }));
    EXPECT_EQ(ended, 4);
}

TEST_F(UTest, ChildHelpersWalkTheWholeHierarchyButTheParent) {
    const auto marked = U::GetAllChildren<Marked>(&root->transform());
    ASSERT_TRUE(marked.has_value());
    std::vector<std::string> names;
    for (const auto& m : *marked)
        names.push_back(m->gameObject().Name());
    // The root carries the marker too but is left out, and a parent comes before its own child.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a1"}));
    // A null parent gives no list at all, which callers can tell apart from an empty one.
    EXPECT_FALSE(U::GetAllChildren<Marked>(nullptr).has_value());

    U::SetActiveFalseAllChildren(&root->transform());
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Accepts a component and switches the object it sits on.
    U::SetActive(*root->GetComponent<Marked>(), false);
    EXPECT_FALSE(root->activeSelf());

    const Engine::Ref<Engine::GameObject> aRef(a), bRef(b);
    // Destroys the marked descendants with their objects. The unmarked b and the marked root must
    // both survive.
    U::DestroyAllChildren<Marked>(&root->transform());
    runtime.Step();
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(bRef);
    EXPECT_TRUE(root->GetComponent<Marked>());

    U::DestroyAllChildren(&root->transform());
    EXPECT_EQ(root->transform().childCount(), 1) << "destroyed objects stay until the end of the frame";
    runtime.Step();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(root->transform().childCount(), 0);
    // With a null parent both forms do nothing.
    U::DestroyAllChildren(static_cast<Engine::Transform*>(nullptr));
    U::DestroyAllChildren<Marked>(nullptr);
}

TEST_F(UTest, LayersByName) {
    Engine::LayerMask::DefineLayer(8, "tank"); // as the game does at start-up
    Engine::LayerMask::DefineLayer(9, "cell");
    auto* collider = b->AddComponent<Engine::SphereCollider>();
    U::ToLayer(*b, "cell");
    EXPECT_TRUE(U::IsLayer(*collider, "cell"));
    EXPECT_FALSE(U::IsLayer(*collider, "tank"));
    // An unknown name leaves the object on the layer it already had.
    U::ToLayer(*b, "no such layer");
    EXPECT_TRUE(U::IsLayer(*collider, "cell"));
    // An unknown name matches no layer, not even the object's current one.
    EXPECT_FALSE(U::IsLayer(*collider, "no such layer"));
    EXPECT_EQ(U::CashedProperties::CellsLayer(), Engine::LayerMask::NameToLayer("cell"));
    // This test defines only the two layers above, so the lookup for this one reports -1.
    EXPECT_EQ(U::CashedProperties::EnemiesLayer(), -1);
}

TEST_F(UTest, OverlapSphereReturnsAtMostTen) {
    for (int i = 0; i < 12; ++i) {
        auto* c = Engine::GameObject::Create("c" + std::to_string(i))->AddComponent<Engine::SphereCollider>();
        // Places three colliders at the origin and nine at x = 50, so the first two queries each
        // reach one group.
        c->transform().position({i < 3 ? 0.0f : 50.0f, 0, 0});
    }
    // A mask of -1 has every bit set and so selects all layers.
    EXPECT_EQ(U::Phys::OverlapSphere({0, 0, 0}, 1, -1).size(), 3u);
    EXPECT_EQ(U::Phys::OverlapSphere({50, 0, 0}, 1, -1).size(), 9u);
    // This sphere reaches all twelve colliders, but the result stops at ten.
    EXPECT_EQ(U::Phys::OverlapSphere({25, 0, 0}, 100, -1).size(), 10u);
}

TEST_F(UTest, CreateExplosionPushesTheDynamicBodiesItTouchesAndReportsEachHit) {
    // Makes one frame last 0.02 s, the step that the expected velocity is worked out from.
    runtime.FrameDuration(0.02);
    const auto body = [](const char* name, float x, bool kinematic) {
        auto* go = Engine::GameObject::Create(name);
        go->transform().position({x, 0, 0});
        go->AddComponent<Engine::SphereCollider>();
        auto* rb = go->AddComponent<Engine::Rigidbody>();
        // Without gravity any velocity comes from the blast alone, so the y component can be
        // compared with exactly 0.
        rb->useGravity(false);
        rb->isKinematic(kinematic);
        return rb;
    };
    Engine::Rigidbody* near = body("near", 2.5f, false);
    // Kinematic, so the force must not move it although it is within reach and is still reported.
    Engine::Rigidbody* fixed = body("fixed", -2.5f, true);
    // Its surface is 8.5 from the blast, well beyond the radius of 4.
    Engine::Rigidbody* far = body("far", 9, false);
    Engine::GameObject* wall = Engine::GameObject::Create("wall"); // a collider without a body
    wall->transform().position({0, 3, 0});
    wall->AddComponent<Engine::SphereCollider>();
    U::Phys::CreateExplosion({0, 0, 0}, 4, 40, 0);
    runtime.Step();
    // The near body's surface is 2 from the blast: half of 40, for one step of 0.02 s on a mass of 1.
    EXPECT_NEAR(near->velocity().x, 0.4f, 1e-5f);
    EXPECT_EQ(near->velocity().y, 0);
    EXPECT_EQ(fixed->velocity(), Engine::Vector3(0));
    EXPECT_EQ(far->velocity(), Engine::Vector3(0));
    const std::string report = "<b><color=#b5f719>[CreateExplosion]</color></b> hit";
    for (const char* hit : {"near", "fixed", "wall"})
        EXPECT_EQ(log.Count(Engine::LogType::Log, report + hit), 1) << hit;
    EXPECT_EQ(log.Count(Engine::LogType::Log, "far"), 0);
}

TEST_F(UTest, KillStopsTheEffectAndDestroysItsObject) {
    auto* fx = b->AddComponent<Engine::ParticleSystem>();
    const Engine::Ref<Engine::GameObject> object(b);
    U::Kill(fx);
    // Emission stops at once, while the object goes only at the end of the frame; the effect can
    // therefore still be read here.
    EXPECT_FALSE(fx->IsEmitting());
    runtime.Step();
    EXPECT_FALSE(object);
    U::Kill(nullptr);
}

struct RemapCase {
    float imin, imax, omin, omax, v, out;
};
class URemap : public ::testing::TestWithParam<RemapCase> {};
TEST_P(URemap, NeverLeavesTheOutputRange) {
    const RemapCase& c = GetParam();
    EXPECT_FLOAT_EQ(U::Remap(c.imin, c.imax, c.omin, c.omax, c.v), c.out);
}
// Input outside its range is held at the nearer end: 15 gives 1 and -5 gives 0. An input range of
// zero width gives the start of the output, 2, without dividing by zero. The output may run
// downwards: 5 is halfway, so 4 to 2 gives 3.
INSTANTIATE_TEST_SUITE_P(Cases, URemap,
                         ::testing::Values(RemapCase{0, 10, 0, 1, 15, 1}, RemapCase{0, 10, 0, 1, -5, 0},
                                           RemapCase{5, 5, 2, 3, 7, 2}, RemapCase{0, 10, 0, 1, 2.5f, 0.25f},
                                           RemapCase{0, 10, 4, 2, 5, 3}));

TEST(URotationRemap, BlendsTheShorterWayAndNormalises) {
    const Engine::Quaternion from = Engine::Quaternions::Identity();
    const Engine::Quaternion to = Engine::Quaternions::Euler(0, 90, 0);
    const Engine::Quaternion half = U::Remap(0, 1, from, to, 0.5f);
    EXPECT_NEAR(Engine::Quaternions::Angle(half, Engine::Quaternions::Euler(0, 45, 0)), 0, 0.01);
    // A plain blend of the two quaternions would have a length of about 0.92 at the midpoint, so
    // this shows that the result is normalised.
    EXPECT_NEAR(glm::length(half), 1, 1e-6);
    // A quaternion and its negative are the same rotation. Without a sign flip this blend would
    // take the long way round.
    EXPECT_NEAR(Engine::Quaternions::Angle(U::Remap(0, 1, from, -to, 0.5f), half), 0, 0.01);
    EXPECT_NEAR(Engine::Quaternions::Angle(U::Remap(0, 1, from, to, 3), to), 0, 0.01);
}

struct RoundCase {
    float in, out;
};
class URoundTo2Decimals : public ::testing::TestWithParam<RoundCase> {};
TEST_P(URoundTo2Decimals, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(U::RoundTo2Decimals(GetParam().in), GetParam().out);
}
// 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes down to 12 and 37.5 up
// to 38. Most decimal fractions ending in 5 are not exact and would not test the rule.
INSTANTIATE_TEST_SUITE_P(Cases, URoundTo2Decimals,
                         ::testing::Values(RoundCase{0.125f, 0.12f}, RoundCase{0.375f, 0.38f},
                                           RoundCase{1.234f, 1.23f}, RoundCase{-0.125f, -0.12f},
                                           RoundCase{2.5f, 2.5f}));

TEST(URoundTo2, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(U::RoundTo2(0.125), 0.12);
    EXPECT_EQ(U::RoundTo2(0.375), 0.38);
    // Not a half: 1.005 * 100 is slightly below 100.5 in double precision, so it rounds to 100.
    EXPECT_EQ(U::RoundTo2(1.005), 1.0);
    EXPECT_EQ(U::RoundTo2(-2.675), -2.68) << "-2.675 * 100 is exactly -267.5 in double precision";
}

struct NumberCase {
    float value;
    bool decimals;
    const char* text;
};
class UFormatNumber : public ::testing::TestWithParam<NumberCase> {};
TEST_P(UFormatNumber, ShortTexts) {
    EXPECT_EQ(U::FormatNumber(GetParam().value, GetParam().decimals), GetParam().text);
}
// Shortening starts at 10000. The unit is chosen before rounding, so 999999 becomes 1000K, not 1M.
// Shortened numbers keep a decimal even with the flag off, as in 12.3K; below 10000 the flag
// decides. Halves go away from zero here, unlike in the rounding helpers above: 2.5 gives 3 and
// -7.5 gives -8.
INSTANTIATE_TEST_SUITE_P(Cases, UFormatNumber,
                         ::testing::Values(NumberCase{9999, false, "9999"}, NumberCase{10000, false, "10K"},
                                           NumberCase{12345, false, "12.3K"},
                                           NumberCase{999999, false, "1000K"}, NumberCase{1e6f, false, "1M"},
                                           NumberCase{1.5e6f, false, "1.5M"}, NumberCase{2.5f, true, "2.5"},
                                           NumberCase{2.5f, false, "3"}, NumberCase{3.45f, true, "3.5"},
                                           NumberCase{10050, true, "10.1K"}, NumberCase{-7.5f, false, "-8"}));

TEST(URandom, DrawsKeepTheirRanges) {
    // A fixed seed makes the draws repeatable, so the check that both signs turn up cannot fail by
    // chance on some runs.
    Engine::Random::InitState(4);
    bool sawMinus = false, sawPlus = false;
    for (int i = 0; i < 100; ++i) {
        const int sign = U::RandomM1toP1();
        EXPECT_TRUE(sign == -1 || sign == 1);
        (sign < 0 ? sawMinus : sawPlus) = true;
        const float v = U::RandomValue();
        EXPECT_TRUE(v >= -1 && v <= 1);
        const Engine::Vector3 r = U::GetRandVec3(2, 3);
        EXPECT_TRUE(r.x >= 2 && r.y >= 2 && r.z >= 2 && r.x <= 3 && r.y <= 3 && r.z <= 3);
        const Engine::Vector3 torque = U::GetNormalizedTorque(30);
        EXPECT_EQ(torque.y, 0);
        // The length is 1 although 30 is passed in.
        EXPECT_NEAR(glm::length(torque), 1, 1e-5);
    }
    EXPECT_TRUE(sawMinus && sawPlus);
    Engine::Random::InitState(8);
    // The initialisers run from left to right, so x, y and z take the first three draws in that
    // order. Seeding again replays them and shows that the helper draws in the same order.
    const float x = Engine::Random::Range(0.0f, 1.0f), y = Engine::Random::Range(0.0f, 1.0f),
                z = Engine::Random::Range(0.0f, 1.0f);
    Engine::Random::InitState(8);
    EXPECT_EQ(U::GetRandVec3(0, 1), Engine::Vector3(x, y, z));
    // The base duration plus the delay for each item: 1 + 0.25 * 4 = 2.
    EXPECT_EQ(U::DelayedTweenDuration(1, 0.25f, 4), 2.0f);
}

TEST(UText, BuffersAreCutOrEmptied) {
    std::string builder = "Level: 12";
    // Keeps the first 7 characters, "Level: ", and appends the number. The calls after it empty
    // the buffer first.
    EXPECT_EQ(U::TextReBuilder(builder, 7, 1.5f), "Level: 1.5");
    EXPECT_EQ(U::TextClearBuilder(builder, 3, 10), "3 / 10");
    EXPECT_EQ(U::TextStringBuilder(builder, 42), "42");
    EXPECT_EQ(U::TextStringBuilder(builder, "done"), "done");
    // The text is built in the caller's own string, not just returned.
    EXPECT_EQ(builder, "done");
}

TEST_F(UTest, ActionAfterRunsOnceOnGameTimeUnlessDisposed) {
    int ran = 0;
    // The returned handle is dropped, and the action must still run: only an explicit dispose
    // cancels it.
    U::ActionAfter(1, [&] { ++ran; });
    // Adds 10 instead of 1, so an action that ran despite being cancelled would stand out in the
    // total.
    const Engine::Disposable cancelled = U::ActionAfter(1, [&] { ran += 10; });
    U::ActionAfter(0.5f, nullptr);
    cancelled.Dispose();
    runtime.RunFor(0.9);
    EXPECT_EQ(ran, 0);
    runtime.RunFor(0.2);
    EXPECT_EQ(ran, 1);
    // With game time stopped, even a delay of 0.1 s does not elapse during a further second of
    // frames.
    Engine::Time::timeScale(0);
    U::ActionAfter(0.1f, [&] { ++ran; });
    runtime.RunFor(1);
    EXPECT_EQ(ran, 1);
    // The empty callback passed above has come due by now and must not have caused a failure.
    EXPECT_EQ(Failures(), 0);
}

TEST(UTables, HashesAndTexts) {
    EXPECT_EQ(U::Anim::run, Engine::Animator::StringToHash("run"));
    EXPECT_EQ(U::Anim::bossWin, Engine::Animator::StringToHash("bossWin"));
    EXPECT_EQ(U::CashedProperties::Run(), U::Anim::run);
    EXPECT_EQ(U::CashedProperties::Victory(), Engine::Animator::StringToHash("victory"));
    EXPECT_EQ(U::Tags::gridData, "gridData");
    EXPECT_EQ(U::C::red, "e34234");
    EXPECT_EQ(U::ShaderInt::BaseColor, Engine::Shader::PropertyToID("_BaseColor"));
    EXPECT_EQ(Engine::Shader::PropertyName(U::ShaderInt::EmissionColor), "_EmissionColor");
    EXPECT_NE(U::ShaderInt::Color, U::ShaderInt::BaseColor);
    Engine::Material material;
    material.SetColor(U::ShaderInt::BaseColor, Engine::Color{1, 0, 0, 1});
    // Set by number and read by name, which shows that both lead to the same property.
    EXPECT_EQ(material.GetColor("_BaseColor"), (Engine::Color{1, 0, 0, 1}));
    using Quarvin::Ostrand::DataContainers::EC;
    EXPECT_EQ(U::C::c.size(), 8u);
    EXPECT_EQ(U::C::c.at(EC::yellow), "f0f409");
    EXPECT_EQ(U::C::c.at(EC::black), "000000");
    EXPECT_EQ(U::C::c.at(EC::magenta), "ce29ff");
    const std::string& file = U::CashedProperties::FilePath();
    // The compared ending is 9 characters long, slash included. The next check then implies that
    // the folder path already ends with that slash.
    EXPECT_EQ(file.substr(file.size() - 9), "/save.dat");
    EXPECT_EQ(U::CashedProperties::TaskFilePath() + "save.dat", file);
}

} // namespace
