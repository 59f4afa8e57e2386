/*
 * Checks sequences, which place tweens, pauses and callbacks on one shared timeline. Most tests
 * build a timeline, run a number of quarter-second frames and compare the animated transform with
 * the value worked out for that moment. Loops, delay, rewind and completion act on the timeline as
 * a whole, and the inner tweens follow it. The later tests cover ownership: what happens to inner
 * tweens when a target is destroyed or a sequence is killed, and when a tween may no longer be
 * nested.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

class SequenceTimeline : public TestSupport::TweenFixture {
protected:
    // With a linear ease, a tween's progress equals its share of elapsed time, so the expected
    // values can be worked out by hand.
    Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }
    Vector3 pos() { return tr().localPosition(); }
    // Callbacks append their names here, so a test can check their order as well as their number.
    std::vector<std::string> calls;
};

TEST_F(SequenceTimeline, PlacesAppendedJoinedInsertedTweensIntervalsAndCallbacks) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(Tweens::LocalMoveX(tr(), 1, 1)))         // 0 .. 1
        .Join(Linear(Tweens::LocalMoveY(tr(), 1, 0.5f)))     // 0 .. 0.5
        .AppendInterval(0.5f)                                // 1 .. 1.5
        .Append(Linear(Tweens::LocalMoveZ(tr(), 1, 1)))      // 1.5 .. 2.5
        .Insert(0.25f, Linear(Tweens::Scale(tr(), 2, 0.5f))) // 0.25 .. 0.75
        .InsertCallback(0.5f, [&] { calls.push_back("half"); })
        .AppendCallback([&] { calls.push_back("end"); });
    s.OnComplete([&] { calls.push_back("complete"); });
    // Only the appended pieces add up, 1 + 0.5 + 1. The joined and inserted tweens end earlier and
    // do not lengthen the timeline.
    EXPECT_EQ(s.Duration(), 2.5f);
    Run(0.5);
    // At 0.5 s x is halfway, y has just finished, and the scale tween is halfway through 0.25 ..
    // 0.75, so it is 1.5 on its way from 1 to 2.
    EXPECT_EQ(pos(), Vector3(0.5f, 1, 0));
    EXPECT_EQ(tr().localScale(), Vector3(1.5f));
    EXPECT_EQ(calls, std::vector<std::string>{"half"});
    Run(1);
    EXPECT_EQ(pos(), Vector3(1, 1, 0)) << "the interval";
    Run(0.5);
    EXPECT_EQ(pos(), Vector3(1, 1, 0.5f));
    Run(0.5);
    EXPECT_EQ(pos(), Vector3(1, 1, 1));
    // The callback at the timeline's end runs before the sequence's own completion, both within
    // the last frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, QueuedTweensContinueFromWhereThePreviousOneEnded) {
    Sequence s = Tweens::CreateSequence();
    // The second tween takes its start value when its turn comes. Had it read x = 0 when it was
    // made, x would be 2 at this point instead of staying at 4.
    s.Append(Linear(Tweens::LocalMove(tr(), {4, 0, 0}, 1)))
        .Append(Linear(Tweens::LocalMove(tr(), {4, 4, 0}, 1)));
    Run(1.5);
    EXPECT_EQ(pos(), Vector3(4, 2, 0));
}

TEST_F(SequenceTimeline, ZeroLengthStepSetsItsValueAtTheStart) {
    tr().localScale(Vector3(1));
    Sequence s = Tweens::CreateSequence();
    // The zero-length step has to apply at once and hold through the interval. The tween after it
    // then starts from 0, not from the scale of 1 set above.
    s.Append(Tweens::Scale(tr(), 0, 0))
        .AppendInterval(0.5f)
        .Append(Tweens::Scale(tr(), 1, 0.5f).SetEase(Ease::OutBack));
    runtime.Step();
    EXPECT_EQ(tr().localScale(), Vector3(0));
    Run(0.25);
    EXPECT_EQ(tr().localScale(), Vector3(0));
    Run(0.5);
    EXPECT_EQ(tr().localScale(), Vector3(1));
}

TEST_F(SequenceTimeline, RestartingLoopsReplayFromTheStartValuesAndRunCallbacksEachTime) {
    int half = 0, steps = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(Tweens::LocalMoveX(tr(), 10, 1))).Append(Linear(Tweens::LocalMoveX(tr(), 20, 1)));
    s.InsertCallback(0, [&] { ++half; });
    s.SetLoops(3).OnStepComplete([&] { ++steps; });
    // One loop lasts 2 s, so this is 0.5 s into the second. x = 5 shows that the first move starts
    // from 0 again and not from the 20 where the first loop ended.
    Run(2.5);
    EXPECT_FLOAT_EQ(pos().x, 5);
    EXPECT_EQ(half, 2);
    EXPECT_EQ(steps, 1);
    // This completes 6 s, the end of the third loop. The callback at time 0 has run once in each
    // loop.
    Run(3.5);
    EXPECT_EQ(pos().x, 20);
    EXPECT_EQ(half, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTimeline, YoyoSequencePlaysItsTimelineBackwards) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Linear(Tweens::LocalMoveX(tr(), 10, 1))).Append(Linear(Tweens::LocalMoveY(tr(), 10, 1)));
    s.SetLoops(2, LoopType::Yoyo);
    // The second loop runs backwards, so 2.5 s stands for 1.5 s on the timeline: x done, y
    // halfway. At 3.5 s it stands for 0.5 s, with y back at 0 and x halfway.
    Run(2.5);
    EXPECT_EQ(pos(), Vector3(10, 5, 0));
    Run(1);
    EXPECT_EQ(pos(), Vector3(5, 0, 0));
    Run(0.5);
    EXPECT_EQ(pos(), Vector3(0, 0, 0));
}

TEST_F(SequenceTimeline, DelayedEndlessYoyoOfABlendableMoveBobsAroundItsRestPosition) {
    tr().position({0, 1, 0});
    Sequence bob = Tweens::CreateSequence();
    // A blendable move adds an offset to the position instead of writing an absolute one, so the
    // bob stays around y = 1. A loop count of -1 repeats without end.
    bob.Append(Tweens::BlendableMoveBy(tr(), {0, 0.5f, 0}, 1).SetEase(Ease::InOutSine));
    bob.SetLoops(-1, LoopType::Yoyo);
    bob.SetDelay(0.5f);
    Run(0.5);
    EXPECT_EQ(tr().position().y, 1);
    Run(1);
    EXPECT_FLOAT_EQ(tr().position().y, 1.5f);
    Run(1);
    EXPECT_NEAR(tr().position().y, 1, 1e-6);
    // The playhead is now halfway through the third loop, which runs forwards. InOutSine is 0.5
    // there, and half of the 0.5 offset gives 1.25.
    Run(0.5);
    EXPECT_NEAR(tr().position().y, 1.25f, 1e-6);
    EXPECT_TRUE(bob.IsActive());
}

TEST_F(SequenceTimeline, RewindAndRestartReplayFromTheBeginningTheDelayIncluded) {
    Sequence swing = Tweens::CreateSequence();
    swing.Append(Linear(Tweens::LocalMove(tr(), {40, 0, 0}, 0.5f)))
        .Append(Linear(Tweens::LocalMove(tr(), {-40, 0, 0}, 1)))
        .Append(Linear(Tweens::LocalMove(tr(), {0, 0, 0}, 0.5f)));
    swing.SetLoops(-1);
    swing.SetDelay(0.25f);
    Run(1);
    EXPECT_EQ(pos().x, 20) << "40 at 0.5 s, then a quarter of the way to -40";
    swing.Pause();
    tr().localPosition(Vector3(0));
    Run(1);
    swing.Restart();
    // These 0.25 s are used up by the delay, so x stays at 0. The half second after them plays the
    // whole first move, up to 40.
    Run(0.25);
    EXPECT_EQ(pos().x, 0);
    Run(0.5);
    EXPECT_EQ(pos().x, 40);
    // Rewind puts the start value back at once, without waiting for a frame, and leaves the
    // sequence paused.
    swing.Rewind();
    EXPECT_EQ(pos().x, 0);
    EXPECT_FALSE(swing.IsPlaying());
}

TEST_F(SequenceTimeline, CompleteJumpsToTheEndWithoutRunningInnerCallbacks) {
    int inner = 0, innerDone = 0, done = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMoveX(tr(), 3, 1).OnComplete([&] { ++innerDone; }))
        .AppendCallback([&] { ++inner; })
        .Append(Tweens::LocalMoveY(tr(), 5, 1));
    s.OnComplete([&] { ++done; });
    Run(0.25);
    // Both moves are taken to their ends, including the second, which has not begun at 0.25 s.
    // Callbacks inside the timeline are skipped; only the sequence's own completion runs.
    s.Complete();
    EXPECT_EQ(pos(), Vector3(3, 5, 0));
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(innerDone, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceTimeline, InnerCompletionRunsWhenThePlayheadPassesItsEnd) {
    int innerDone = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMoveX(tr(), 3, 0.5f).OnComplete([&] { ++innerDone; })).AppendInterval(1);
    Run(0.25);
    EXPECT_EQ(innerDone, 0);
    // The playhead lands exactly on the inner tween's end at 0.5 s, and that counts as passing it.
    // The interval afterwards must not report it again.
    Run(0.25);
    EXPECT_EQ(innerDone, 1);
    Run(1);
    EXPECT_EQ(innerDone, 1);
}

TEST_F(SequenceTimeline, DestroyedInnerTargetEndsTheWholeSequenceQuietly) {
    Engine::LogCapture log;
    Engine::GameObject* other = Engine::GameObject::Create("other");
    bool done = false;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMoveX(tr(), 3, 1)).Append(Tweens::LocalMoveX(other->transform(), 3, 1));
    s.OnComplete([&] { done = true; });
    Run(0.25);
    // The destroyed object belongs to the second tween, which would only start at 1 s. The
    // sequence still ends as a whole, without completing and without a log entry.
    Engine::Object::Destroy(other);
    Run(2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SequenceTimeline, InnerTweenAnswersForItsSequenceAndIgnoresControl) {
    Tween inner = Tweens::LocalMoveX(tr(), 4, 1).SetEase(Ease::Linear);
    Sequence s = Tweens::CreateSequence();
    s.Append(inner);
    // Once nested, a tween is controlled only through its sequence, so these two calls change
    // nothing. Its state queries answer with the state of the sequence.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive());
    s.Pause();
    EXPECT_FALSE(inner.IsPlaying());
    s.Play();
    // No frame ran between Pause and Play, so one second is enough to finish the move.
    Run(1);
    EXPECT_EQ(pos().x, 4);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A sequence killed in the frame it was made (a pooled object spawned and put back at once) gives
// its inner tweens back once: none of them lingers as a running tween, and the tweens made next
// are each a tween of their own.
TEST_F(SequenceTimeline, ASequenceKilledInTheFrameItWasMadeFreesItsTweensOnce) {
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::LocalMoveX(tr(), 4, 1)).Join(Tweens::LocalMoveY(tr(), 2, 1));
    s.Kill();
    Run(0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Run(0.25);
    std::vector<Tween> next;
    // Six is more than the three that were given back, the sequence and its two tweens. If one had
    // been given back twice, two of these handles could end up sharing a tween, and the count
    // would fall short of six.
    for (int i = 0; i < 6; ++i)
        next.push_back(Tweens::LocalMoveZ(tr(), static_cast<float>(i), 1));
    Run(0.25);
    EXPECT_EQ(Tweens::ActiveCount(), 6);
}

TEST_F(SequenceTimeline, RefusesToNestATweenTwiceOrASequenceInItself) {
    Tween t = Tweens::LocalMoveX(tr(), 4, 1);
    Sequence a = Tweens::CreateSequence();
    Sequence b = Tweens::CreateSequence();
    // From here on t belongs to a, and no other sequence can take it.
    a.Append(t);
    EXPECT_THROW(b.Append(t), Engine::InvalidOperationException);
    EXPECT_THROW(b.Append(b), Engine::InvalidOperationException);
    Tween played = Tweens::LocalMoveY(tr(), 4, 1);
    // One frame is enough to start both played and a. A started tween can no longer be nested, and
    // a started sequence takes no more steps.
    Run(0.25);
    EXPECT_THROW(Tweens::CreateSequence().Append(played), Engine::InvalidOperationException);
    EXPECT_THROW(a.AppendCallback([] {}), Engine::InvalidOperationException) << "a has started";
}

} // namespace
