// The finger hints on the manual clock, and the small records and stubs of the screens: the
// cheat fold-outs' default, the screen blink's class name, the finish area's bodies and the
// animator state reporter.
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnimStateReporter.h"
#include "ui/ArrowsTutorial.h"
#include "ui/CFinish.h"
#include "ui/CheatFoldouts.h"
#include "ui/InfinityTutorial.h"
#include "ui/СScreenBlink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Vector3;

// Looks a field up by its serialised name, so private fields can be set as content would set them.
// The cast to void pointer yields the address of the whole object, from which the field's own
// address is worked out. The value is written through an unchecked cast, so V must be exactly the
// field's type: 40.0f for a float, a Ref for a reference.
template <class V> void Set(Engine::Object& component, const char* name, V value) {
    const Engine::FieldInfo* field = component.GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(dynamic_cast<void*>(&component))) = value;
}

class Hints : public ::testing::Test {
protected:
    // The hint on an object of its own with a finger below it, its fields set before it starts.
    template <class T> T& Hint(const std::function<void(T&)>& configure) {
        Engine::GameObject* root = Engine::GameObject::Create("hint");
        // Inactive while it is put together, so that the component wakes at the final SetActive
        // with its finger and the caller's fields already in place.
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        Engine::GameObject* fingerObject = Engine::GameObject::Create("finger", &root->transform());
        finger = fingerObject->AddComponent<Engine::RectTransform>();
        T* hint = root->AddComponent<T>();
        Set(*hint, "_fingerTransform", Engine::Ref<Engine::RectTransform>(finger));
        configure(*hint);
        root->SetActive(true);
        return *hint;
    }
    float X() const { return finger->localPosition().x; }
    // Frames until `seconds` of game time have passed since the engine started.
    void RunTo(double seconds) {
        // Half a frame of slack absorbs the rounding in the summed clock. With frames of 0.05 s
        // and a target of 0.5 s it still steps at 0.45 (0.475 is less than 0.5) and stops at 0.5,
        // even if the sum came out a hair below.
        while (runtime.time().time + runtime.FrameDuration() / 2 < seconds)
            runtime.Step();
    }

    Engine::Runtime runtime;
    Engine::RectTransform* finger = nullptr;
};

// With a distance of 40 and a speed of 1 the swing repeats every 2 s: right end at 0.5, rest at 1,
// left end at 1.5, rest at 2. So 2.5 and 3.5 are the ends of the second swing.
TEST_F(Hints, TheArrowsSwingFromRestToBothSidesAndBackOverAndOver) {
    // At this frame length each checkpoint falls on a whole number of frames, 0.5 s being the
    // tenth.
    runtime.FrameDuration(0.05);
    auto& hint = Hint<Quarvin::Ostrand::ArrowsTutorial>([](auto& h) {
        Set(h, "_distance", 40.0f);
        Set(h, "_speed", 1.0f);
    });
    for (auto [at, x] :
         {std::pair{0.5, 40.0f}, {1.0, 0.0f}, {1.5, -40.0f}, {2.0, 0.0f}, {2.5, 40.0f}, {3.5, -40.0f}}) {
        RunTo(at);
        EXPECT_NEAR(X(), x, 0.5f) << "at " << at << " s";
    }
    // Midway between the left end at 3.5 and rest at 4, so the finger is well off centre and the
    // return to rest on hiding can be seen.
    RunTo(3.75);
    ASSERT_LT(X(), -10.0f);
    hint.gameObject().SetActive(false);
    EXPECT_EQ(finger->localPosition(), Vector3(0.0f)) << "a hidden hint rests";
    // Game time goes on while the hint is hidden, and the finger must not follow it.
    RunTo(5);
    EXPECT_EQ(finger->localPosition(), Vector3(0.0f));
    hint.gameObject().SetActive(true);
    runtime.Step();
    runtime.Step();
    EXPECT_GT(X(), 0.0f) << "shown again, it starts from rest moving right";
    // Shown again at 5 s, a fresh swing is at its right end at 5.5. One that had gone on by the
    // old clock would be at its left end, -40, so the sign tells the two apart.
    RunTo(5.5);
    EXPECT_NEAR(X(), 40.0f, 0.5f);
}

TEST_F(Hints, ArrowsWithoutASpeedRest) {
    Hint<Quarvin::Ostrand::ArrowsTutorial>([](auto& h) { Set(h, "_distance", 40.0f); });
    runtime.RunFrames(30);
    EXPECT_EQ(finger->localPosition(), Vector3(0.0f));
}

// The curve is x = 115 * sqrt(2) * cos(a) / (1 + sin(a)^2) with a = 3t. Its widest point is at
// sin(a) = 0, where x = 115 * 1.41421 = 162.63, and its height peaks at half of 115, 57.5.
TEST_F(Hints, TheFigureEightStaysInItsBoundsAndRepeatsEachLap) {
    Hint<Quarvin::Ostrand::InfinityTutorial>([](auto&) {});
    runtime.Step();
    // The angle grows by 3 radians a second, so a full turn takes 2 * pi / 3, about 2.09 s.
    const float lap = 2 * 3.14159265f / 3;
    float maxX = 0, maxY = 0;
    std::vector<Vector3> firstLap;
    for (int frame = 0; frame < 400; ++frame) {
        runtime.Step();
        const Vector3 p = finger->localPosition();
        maxX = std::max(maxX, std::abs(p.x));
        maxY = std::max(maxY, std::abs(p.y));
        EXPECT_EQ(p.z, 0.0f);
    }
    EXPECT_NEAR(maxX, 162.63f, 0.1f);
    EXPECT_LE(maxY, 57.5f);
    // The frames sample the curve and may miss its exact peak, hence a lower bound just under 57.5
    // beside the upper one.
    EXPECT_GT(maxY, 57.0f);
    // Where the curve is at t it is again one lap later.
    const double t = runtime.time().time;
    const Vector3 now = finger->localPosition();
    // Compares the finger's place now with the formula one lap ahead; they agree only if the
    // motion has that period and follows the clock's phase.
    const float s = std::sin(3 * (static_cast<float>(t) + lap)),
                c = std::cos(3 * (static_cast<float>(t) + lap));
    EXPECT_NEAR(now.x, 115 * 1.4142135f * c / (1 + s * s), 0.05f);
}

TEST_F(Hints, AFigureEightWithoutHeightIsALine) {
    auto& hint = Hint<Quarvin::Ostrand::InfinityTutorial>([](auto& h) { Set(h, "_height", 0.0f); });
    (void)hint;
    runtime.Step();
    // The tolerance of 1 leaves room for the first frame: at 1/60 s the angle is 0.05 and x has
    // dropped by about 0.6.
    EXPECT_NEAR(X(), 162.63f, 1.0f) << "at the start of the clock the finger is near the curve's right end";
    for (int frame = 0; frame < 120; ++frame) {
        runtime.Step();
        EXPECT_EQ(finger->localPosition().y, 0.0f);
    }
}

TEST(Leftovers, CheatFoldoutsWithoutAnAssetUnfoldTheRootOnly) {
    Engine::Runtime runtime;
    Engine::Resources::Root(TANKMERGE_ASSETS); // which holds no stored fold-outs
    CheatFoldouts* foldouts = CheatFoldouts::Instance();
    ASSERT_NE(foldouts, nullptr);
    EXPECT_EQ(foldouts->unfolded, std::vector<std::string>{"root"});
}

// The class name's first letter is U+0421, which UTF-8 stores as the two bytes D0 A1. It looks
// just like a Latin C, so the test compares bytes, and the rest of the name begins at index 2.
TEST(Leftovers, TheScreenBlinkRecordIsNamedWithTheCyrillicEs) {
    const std::string& name = Quarvin::Ostrand::Components::СScreenBlink::StaticType().shortName;
    ASSERT_GE(name.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(name[0]), 0xD0);
    EXPECT_EQ(static_cast<unsigned char>(name[1]), 0xA1);
    EXPECT_EQ(name.substr(2), "ScreenBlink");
    EXPECT_EQ(Engine::Types::Find("Quarvin.Ostrand.Components.CScreenBlink"), nullptr) << "no Latin twin";
}

// Three bodies stand under the finish, but pigTr points at the crowd, so the search must begin
// there and take in the crowd itself.
TEST(Leftovers, TheFinishTakesEveryBodyOfItsJumpingPart) {
    Engine::Runtime runtime;
    Engine::GameObject* root = Engine::GameObject::Create("finish");
    root->SetActive(false);
    Engine::GameObject* crowd = Engine::GameObject::Create("crowd", &root->transform());
    crowd->AddComponent<Engine::Rigidbody>();
    Engine::GameObject* member = Engine::GameObject::Create("member", &crowd->transform());
    member->AddComponent<Engine::Rigidbody>();
    // Switched off so that a search which skips inactive children would find one body instead of
    // two.
    member->SetActive(false);
    Engine::GameObject::Create("elsewhere", &root->transform())->AddComponent<Engine::Rigidbody>();
    auto* finish = root->AddComponent<Quarvin::Ostrand::Components::CFinish>();
    Set(*finish, "pigTr", Engine::Ref<Engine::Transform>(&crowd->transform()));
    root->SetActive(true);
    EXPECT_EQ(finish->pigRbs.size(), 2u) << "the part's own and its inactive child's, not the others";
}

// Counts the calls that reach it through the reader interface, so the test can see whether the
// reporter found it.
class Reader : public Engine::Behaviour,
               public Quarvin::Ostrand::_Scripts::_Animation::IAnimationStateReader {
    ENGINE_TYPE(Reader, Engine::Behaviour)
public:
    int states = 0;
    void NextState() override { ++states; }
};
ENGINE_REGISTER(Reader);

TEST(Leftovers, TheStateReporterTellsTheReaderAboveItsAnimatorAndNobodyWithoutOne) {
    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::GameObject* body = Engine::GameObject::Create("body");
    Reader* reader = body->AddComponent<Reader>();
    // The animator sits one level below the reader, so the reporter has to look up the hierarchy
    // from the animator it is given.
    Engine::GameObject* rig = Engine::GameObject::Create("rig", &body->transform());
    Engine::Animator* animator = rig->AddComponent<Engine::Animator>();
    Quarvin::Ostrand::_Scripts::_Animation::AnimStateReporter reporter;
    reporter.OnStateEnter(*animator);
    reporter.OnStateEnter(*animator);
    EXPECT_EQ(reader->states, 2);

    Engine::GameObject* alone = Engine::GameObject::Create("alone");
    // A new reporter, so that nothing found for the first animator can serve this one, which has
    // no reader on or above it.
    Quarvin::Ostrand::_Scripts::_Animation::AnimStateReporter lost;
    lost.OnStateEnter(*alone->AddComponent<Engine::Animator>());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "no animation state reader"), 1);
}

} // namespace
