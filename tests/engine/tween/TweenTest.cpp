/*
 * Checks the life of a single tween: start, delay, loops, pause, completion, rewind and kill,
 * along with the callbacks each of these runs. A tween advances once per frame in the runtime's
 * update, and tests hold only a handle to it, which may outlive the tween. Several tests therefore
 * look at handles that no longer refer to a running tween. Others cover the choice of clock, calls
 * that act on a target's tweens together, and what happens when a target is destroyed or a
 * callback throws.
 */
#include "TweenFixture.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::TimeBase;
using Engine::Tween;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

class TweenPlayback : public TestSupport::TweenFixture {
protected:
    // A linear move of x from 0 to 10 over one second.
    Tween MoveX() { return Tweens::MoveX(tr(), 10, 1).SetEase(Ease::Linear); }
    float x() { return tr().position().x; }
};

TEST_F(TweenPlayback, MovesWithTheDefaultEaseAndEndsExactlyOnItsEndValue) {
    int completed = 0;
    Tween t = Tweens::MoveX(tr(), 10, 1).OnComplete([&] { ++completed; });
    EXPECT_EQ(x(), 0) << "a new tween first advances in the next Update";
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 7.5 and not 5.
    Run(0.5);
    EXPECT_FLOAT_EQ(x(), 7.5f) << "default ease is OutQuad";
    Run(0.5);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames must not run the completion a second time.
    Run(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, WaitsItsDelayAndReadsItsStartValueWhenItStarts) {
    // The handle is dropped at once; the tween does not depend on it and plays on.
    MoveX().SetDelay(0.5f);
    Run(0.25);
    // Moved during the delay. A start value read when the tween was made would be 0 and would give
    // 5 at the end of this test, not 7.
    tr().position({4, 0, 0});
    Run(0.25);
    EXPECT_EQ(x(), 4) << "still waiting";
    Run(0.5);
    EXPECT_FLOAT_EQ(x(), 7) << "half way from 4, where it was when the delay ended";
}

// One row gives the loop settings, a moment in seconds and the state expected then. A loop count
// of -1 stands for endless.
struct LoopCase {
    LoopType type;
    int loops;
    double at;
    float expected;
    bool active;
    int steps; // step callbacks so far
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class TweenLoops : public TweenPlayback, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayTheirLoopsInTurn) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween t = MoveX().SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    Run(c.at);
    EXPECT_FLOAT_EQ(x(), c.expected);
    EXPECT_EQ(t.IsActive(), c.active);
    EXPECT_EQ(steps, c.steps);
}

// One loop lasts 1 s and moves x by 10. At 1.25 s the second loop is a quarter through: Restart
// gives 2.5, Yoyo comes back from 10 to 7.5, and Incremental goes on to 12.5. A finished Yoyo
// rests at 0 after an even number of loops and at 10 after an odd one. The step count includes the
// last loop.
INSTANTIATE_TEST_SUITE_P(RestartYoyoIncremental, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2, 1.25, 2.5f, true, 1},
                                           LoopCase{LoopType::Restart, 2, 2, 10, false, 2},
                                           LoopCase{LoopType::Yoyo, 2, 1.25, 7.5f, true, 1},
                                           LoopCase{LoopType::Yoyo, 2, 2, 0, false, 2},
                                           LoopCase{LoopType::Yoyo, 3, 3, 10, false, 3},
                                           LoopCase{LoopType::Incremental, 2, 1.25, 12.5f, true, 1},
                                           LoopCase{LoopType::Incremental, 3, 3, 30, false, 3},
                                           LoopCase{LoopType::Yoyo, -1, 10.25, 2.5f, true, 10},
                                           LoopCase{LoopType::Yoyo, -1, 11.25, 7.5f, true, 11}));

TEST_F(TweenPlayback, KillStopsWhereItStandsWithoutCompleting) {
    int completed = 0, killed = 0;
    Tween t = MoveX().OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Run(0.5);
    t.Kill();
    // The second kill finds the tween already ended, so OnKill still runs only once.
    t.Kill();
    Run(1);
    EXPECT_FLOAT_EQ(x(), 5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenPlayback, StaleHandleNeverReachesTheTweenThatReusesItsSlot) {
    Tween old = MoveX();
    old.Kill();
    Run(0.25); // the killed tween goes back to the pool
    // This tween may take over the pooled slot that old still points to. The calls through old
    // below must not reach it.
    Tween fresh = Tweens::MoveY(tr(), 10, 1);
    old.Kill();
    old.Complete();
    old.Pause();
    // If these got through, the delay would keep y from reaching 10 in time, and the completion
    // callback would fail the test.
    old.SetDelay(5).SetLoops(3).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    // Handles differ even when their tweens have used the same slot one after the other.
    EXPECT_FALSE(old == fresh);
    Run(1);
    EXPECT_EQ(tr().position().y, 10);
}

TEST_F(TweenPlayback, CompleteJumpsToTheEndRunsCompletionOnceAndKills) {
    int completed = 0, killed = 0;
    Tween t =
        MoveX().SetDelay(3).SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
    // The tween is still within its 3 s delay when Complete is called. It nevertheless jumps to
    // the end of its third loop, 3 * 10 = 30.
    Run(0.25);
    t.Complete();
    EXPECT_EQ(x(), 30) << "the end of the last loop, the delay skipped";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(t.IsActive());
    // The handle is stale by now, so completing again must not repeat the callback.
    t.Complete();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, CompleteOnAnEndlessTweenEndsItsCurrentLoop) {
    Tween t = MoveX().SetLoops(-1, LoopType::Incremental);
    Run(1.5);
    // An endless tween has no last loop to jump to. At 1.5 s it is in its second loop, which ends
    // at 20.
    t.Complete();
    EXPECT_EQ(x(), 20);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenPlayback, PauseHoldsAndPlayResumes) {
    Tween t = MoveX();
    Run(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Paused time does not count: after Play the tween goes on from 2.5 and needs only another
    // quarter second to reach 5.
    Run(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    t.Play();
    Run(0.25);
    EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(TweenPlayback, RewindReturnsToTheStartPausedAndRestartWaitsTheDelayAgain) {
    Tween t = MoveX().SetDelay(0.5f);
    // Half of this second is the delay, the other half takes x to 5.
    Run(1);
    EXPECT_FLOAT_EQ(x(), 5);
    t.Rewind();
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Rewind leaves the tween alive but paused, so frames alone do not set it going again. Restart
    // below does, and it waits the delay once more.
    Run(1);
    EXPECT_EQ(x(), 0);
    t.Restart();
    Run(0.5);
    EXPECT_EQ(x(), 0) << "the delay again";
    Run(0.25);
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

TEST_F(TweenPlayback, ZeroDurationReachesItsEndAtTheNextUpdateEvenWhenTheGameIsPaused) {
    // The game clock stands still, so a zero-length tween must not wait for time to pass before it
    // sets its end value.
    Engine::Time::timeScale(0);
    float alpha = 0;
    int completed = 0;
    // The lambdas hold references to these locals, so alpha and completed have to exist for as
    // long as the tween runs.
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0).OnComplete([&] { ++completed; });
    runtime.Step();
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenPlayback, RealTimeTweensAndCallsRunOnWhileTheGameIsPaused) {
    Engine::Time::timeScale(0);
    float real = 0, game = 0;
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetTimeBase(TimeBase::Real);
    Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1, 1).SetEase(Ease::Linear);
    bool realCall = false, gameCall = false;
    Tweens::DelayedCall(
        0.75f, [&] { realCall = true; }, TimeBase::Real);
    Tweens::DelayedCall(0.75f, [&] { gameCall = true; });
    Run(0.5);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_FALSE(realCall);
    // This reaches 0.75 s of real time, when the real-time call is due. The game-time pair has not
    // moved at all.
    Run(0.25);
    EXPECT_TRUE(realCall);
    EXPECT_EQ(game, 0);
    EXPECT_FALSE(gameCall);
    Engine::Time::timeScale(1);
    // The game clock only starts to count here, so its call needs the full 0.75 s from now.
    Run(0.75);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenPlayback, KilledDelayedCallNeverRuns) {
    bool ran = false;
    // A delayed call is handed out as a tween, so it can be cancelled through the same Kill.
    Tween call = Tweens::DelayedCall(0.5f, [&] { ran = true; });
    Run(0.25);
    call.Kill();
    Run(1);
    EXPECT_FALSE(ran);
}

TEST_F(TweenPlayback, TweenOfADestroyedTargetEndsQuietly) {
    Engine::LogCapture log;
    bool completed = false;
    Tween t = MoveX().OnComplete([&] { completed = true; });
    float value = 0;
    // A tween made from a getter and a setter has no object of its own to watch. SetTarget ties
    // its life to one, so that it ends along with the object.
    Tween linked = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1).SetTarget(object);
    Run(0.25);
    Engine::Object::Destroy(object);
    Run(0.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TweenPlayback, TargetWideCallsReachOnlyThatTargetsTweens) {
    Engine::GameObject* other = Engine::GameObject::Create("other");
    int completed = 0;
    Tweens::MoveX(tr(), 10, 1).OnComplete([&] { ++completed; });
    Tweens::Scale(tr(), 2, 1).OnComplete([&] { ++completed; });
    Tween c = Tweens::MoveX(other->transform(), 10, 1);
    Run(0.5);
    // The return value is the number of tweens reached, here the move and the scale. Both jump to
    // their ends and run their completions before the call returns.
    EXPECT_EQ(Tweens::Complete(tr()), 2);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(tr().localScale(), Vector3(2));
    EXPECT_TRUE(c.IsActive());
    // Completing has already ended both, so there is nothing left to kill. The other object's
    // tween is the only one still active.
    EXPECT_EQ(Tweens::Kill(tr()), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenPlayback, RewindByTargetIncludesTheDelay) {
    Tween t = MoveX().SetDelay(0.25f);
    Run(0.75);
    EXPECT_EQ(Tweens::Rewind(tr()), 1);
    EXPECT_EQ(x(), 0);
    t.Play();
    // The rewind went back to before the delay, so this quarter second is spent waiting and x
    // stays at 0.
    Run(0.25);
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenPlayback, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    Engine::LogCapture log;
    // The callback throws at the end of each of the two loops. Neither exception may stop the
    // tween or the delayed call, which falls due in the same frame as the first throw.
    MoveX().SetLoops(2).OnStepComplete([] { throw std::runtime_error("boom"); });
    bool other = false;
    Tweens::DelayedCall(1, [&] { other = true; });
    Run(2);
    EXPECT_EQ(log.Count(Engine::LogType::Exception, "boom"), 2);
    EXPECT_TRUE(other);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenPlayback, TweensStartedInsideACallbackBeginInTheNextUpdate) {
    Tween second;
    MoveX().OnComplete([&] { second = Tweens::MoveY(tr(), 10, 1).SetEase(Ease::Linear); });
    // The second tween is made during the update that finishes the first one. It must not advance
    // in that same frame, so y is still 0, and the next frame gives 2.5.
    Run(1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(tr().position().y, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(tr().position().y, 2.5f);
}

TEST_F(TweenPlayback, RelativeEndIsAnOffsetFromTheStartValue) {
    tr().localPosition({1, 2, 3});
    // With SetRelative the given vector is added to the start: (1, 2, 3) + (1, 1, 1).
    Tweens::LocalMove(tr(), {1, 1, 1}, 1).SetRelative();
    Run(1);
    EXPECT_EQ(tr().localPosition(), Vector3(2, 3, 4));
}

TEST_F(TweenPlayback, CurveEaseShapesTheProgress) {
    // The curve reaches 1 at half time and stays there, so x is at 10 for the whole second half of
    // the duration.
    MoveX().SetEase(Engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
    Run(0.5);
    EXPECT_FLOAT_EQ(x(), 10);
    Run(0.25);
    EXPECT_FLOAT_EQ(x(), 10);
}

TEST_F(TweenPlayback, ValueTweensReachColoursVectorsAndAlphaAlone) {
    Engine::Color color{1, 0, 0, 0};
    Engine::Vector2 anchored{0, 0};
    // The setter receives a whole colour, so the tween has to take the other channels from the
    // current colour in each frame. Otherwise the green set below would be lost.
    Tweens::ToAlpha([&] { return color; }, [&](Engine::Color c) { color = c; }, 1, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return anchored; }, [&](Engine::Vector2 v) { anchored = v; }, Engine::Vector2(4, -8), 1)
        .SetEase(Ease::Linear);
    Run(0.5);
    color.g = 1; // someone else recolours it; the alpha tween leaves that alone
    // At 0.75 s alpha is 0.75, and the vector has covered three quarters of (4, -8), which is (3,
    // -6).
    Run(0.25);
    EXPECT_EQ(color, (Engine::Color{1, 1, 0, 0.75f}));
    EXPECT_EQ(anchored, Engine::Vector2(3, -6));
}

TEST(TweenHandle, DefaultHandleIsInactiveAndHarmless) {
    // A handle that never referred to a tween answers like an ended one, and its setters can still
    // be chained. Code can therefore keep an unset handle as a member and call it without checking
    // first.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0);
    none.SetEase(Ease::InBack).SetLoops(-1).Kill();
    none.Complete();
    none.Restart();
}

} // namespace
