#pragma once
// Handles to running tweens and sequences. A handle is a small value: copies name the same tween,
// and a handle stays safe after its tween was killed or completed (IsActive() turns false and
// every other call does nothing), even once the pooled tween behind it runs something else.
//
// Timing: a tween waits its delay, then plays its loops; it advances in the Update phase of each
// frame, on game time or, with SetTimeBase(TimeBase::Real), on real time that ignores the time
// scale. A tween that completes is killed at once. A tween whose target is destroyed is killed
// quietly: its completion callback does not run.
#include "engine/anim/Fwd.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

enum class LoopType : std::uint8_t {
    Restart,     // each loop starts again from the start value
    Yoyo,        // loops play forwards and backwards in turn
    Incremental, // each loop adds the change again (sequences restart instead)
};

enum class RotateMode : std::uint8_t {
    Fast,          // the shortest way to the end rotation, never a full turn
    FastBeyond360, // the Euler angles run to the end values as given, full turns included
};

class Tween {
public:
    Tween() = default;

    // ---- Settings: call them right after creating the tween; on an inactive handle they do nothing,
    // and the delay and loops no longer change once the tween has started or joined a sequence.
    Tween& SetEase(Ease ease);
    // Progress follows the curve's value over its times 0..1 (the curve is copied).
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds to wait before the first loop; Rewind and Restart wait it again.
    Tween& SetDelay(float seconds);
    // `count` loops in all (1 by default); -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetTimeBase(TimeBase base);
    // End values become offsets from the values at the tween's start.
    Tween& SetRelative();
    // Ties the tween to an object: it ends quietly when the object is destroyed, and the
    // target-wide calls of Tweens reach it. Transform tweens have their transform as target.
    Tween& SetTarget(Ref<Object> target);
    // Runs once when the last loop ends (also through Complete()), before the tween is killed.
    Tween& OnComplete(std::function<void()> fn);
    // Runs at the end of every loop, the last included.
    Tween& OnStepComplete(std::function<void()> fn);
    // Runs when the tween is killed, whatever the reason.
    Tween& OnKill(std::function<void()> fn);

    // ---- State
    // True until the tween is killed or completes.
    bool IsActive() const;
    // Active and not paused (a tween in a sequence answers for its sequence).
    bool IsPlaying() const;
    // Seconds of one loop, without the delay; 0 for an inactive handle.
    float Duration() const;

    // ---- Control: a tween inside a sequence is controlled through its sequence, so these do
    // nothing on it.
    // Stops where it stands; the completion callback does not run.
    void Kill();
    // Jumps to the end of the last loop (of the current loop when it loops forever), runs the
    // completion callback, then kills the tween.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values, the delay included, and paused.
    void Rewind();
    // Rewind, then play.
    void Restart();

    bool operator==(const Tween&) const = default;

protected:
    friend struct TweenAccess;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}
    std::uint32_t _index = UINT32_MAX;
    std::uint32_t _generation = 0;
};

// A timeline of tweens and callbacks, itself a tween (loops, delay, ease, callbacks, control).
// Add to it before it first updates; a tween can be added to one sequence only, before it has
// updated on its own. A tween's place on the timeline is its delay plus all of its loops (a
// tween that loops forever plays once there). Tweens and callbacks at the same time run in the
// order they were added; a looping or rewound sequence plays its tweens from their start values.
// The completion callbacks of the tweens inside run when the sequence passes their end going
// forwards; Complete() on the sequence jumps there without running anything inside.
class Sequence : public Tween {
public:
    Sequence() = default;
    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween);
    // Lengthens the sequence by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

private:
    friend struct TweenAccess;
    using Tween::Tween;
};

} // namespace Engine
