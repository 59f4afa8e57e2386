/*
 * Checks the helpers that run a callback after a delay as a routine on a behaviour, and the
 * RectTransform cast. The fixture provides one live host and a callback that counts its calls, so
 * a test starts a timer, lets the runtime run and reads the count. A timer belongs to its host:
 * without one it does not start, and it ends when the host is destroyed.
 */
#include "FixtureMarker.h"
#include "FrameworkFixture.h"

#include "engine/ui/RectTransform.h"
#include "framework/studio/MonoBehaviourExtensions.h"

#include <optional>

namespace {

class MonoBehaviourExtensionsTest : public TestSupport::FrameworkTest {
protected:
    Fixtures::Marker* host = Spawn<Fixtures::Marker>("Toast");
    int fired = 0;
    std::function<void()> count = [this] { ++fired; };
};

TEST_F(MonoBehaviourExtensionsTest, AOneShotTimerFiresOnceAfterItsDelayOfGameTime) {
    MonoBehaviourExtensions::StartBehaviourTimer(host, 2, count);
    runtime.RunFor(1.9);
    EXPECT_EQ(fired, 0);
    runtime.RunFor(0.2);
    EXPECT_EQ(fired, 1);
    runtime.RunFor(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(MonoBehaviourExtensionsTest, PausedGameTimeHoldsATimerUnlessItIgnoresTheTimeScale) {
    Engine::Time::timeScale(0);
    // The first flag makes the timer repeat and the optional second one makes it ignore the time
    // scale. When the second is left out, the timer follows game time and is held by the pause.
    MonoBehaviourExtensions::StartBehaviourTimer(host, 2, false, count);
    int unscaled = 0;
    MonoBehaviourExtensions::StartBehaviourTimer(host, 2, false, true, [&] { ++unscaled; });
    runtime.RunFor(1.9);
    EXPECT_EQ(unscaled, 0);
    runtime.RunFor(0.2);
    EXPECT_EQ(unscaled, 1);
    runtime.RunFor(5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(MonoBehaviourExtensionsTest, RepeatingTimersWaitAtLeastAFrameEachRound) {
    MonoBehaviourExtensions::StartBehaviourTimer(host, 0, true, true, count);
    int scaled = 0;
    MonoBehaviourExtensions::StartBehaviourTimer(host, 0.5f, true, [&] { ++scaled; });
    // With a delay of zero, a round that did not wait a frame would loop forever inside one frame.
    // Ten frames give about ten calls, with one either way for the frames at the start and the
    // end.
    runtime.RunFrames(10);
    EXPECT_GE(fired, 9);
    EXPECT_LE(fired, 11);
    // The ten frames above count too. Rounds end at about 0.5 s and 1.0 s, and a third would need
    // 1.5 s.
    runtime.RunFor(1.05);
    EXPECT_EQ(scaled, 2);
}

TEST_F(MonoBehaviourExtensionsTest, StoppingEndsTheTimerAndEmptiesTheVariable) {
    std::optional<Engine::RoutineHandle> timer = MonoBehaviourExtensions::StartBehaviourTimer(host, 1, count);
    ASSERT_TRUE(timer.has_value());
    MonoBehaviourExtensions::StopBehaviourTimer(host, timer);
    EXPECT_FALSE(timer.has_value());
    // The variable is already empty, so the second stop has to do nothing.
    MonoBehaviourExtensions::StopBehaviourTimer(host, timer);
    runtime.RunFor(2);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(MonoBehaviourExtensions::StartBehaviourTimer(nullptr, 1, count).has_value());
}

TEST_F(MonoBehaviourExtensionsTest, ATimerEndsWithItsBehaviour) {
    MonoBehaviourExtensions::StartBehaviourTimer(host, 1, count);
    Engine::Object::Destroy(host);
    runtime.RunFor(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(MonoBehaviourExtensionsTest, RectTransformCast) {
    EXPECT_EQ(MonoBehaviourExtensions::RectTransform(*host), nullptr);
    // The new component takes over as the object's transform, so the same cast now finds it.
    auto* rect = host->gameObject().AddComponent<Engine::RectTransform>();
    EXPECT_EQ(MonoBehaviourExtensions::RectTransform(*host), rect);
}

} // namespace
