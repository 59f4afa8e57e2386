// How one tween shows a moment of its timeline: start values, easing, loops, the values written
// to its target, and the timelines of sequences with the tweens and callbacks inside them.
#include "engine/core/Transform.h"
#include "engine/tween/detail/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace Engine::TweenDetail {

namespace {
constexpr float Pi = 3.14159265358979323846f;

// The cast is unchecked, so this is for kinds that animate a Transform; value tweens are handled
// before it is reached. Callers must deal with null.
Transform* TargetTransform(const Node& node) {
    return static_cast<Transform*>(node.target.TryGet());
}

Vector3 Xyz(const Vector4& v) {
    return {v.x, v.y, v.z};
}

// `value` where the axis mask is set, `current` elsewhere.
Vector3 Masked(std::uint8_t mask, const Vector3& current, const Vector3& value) {
    if (mask == 0b111) return value;
    return {mask & 1 ? value.x : current.x, mask & 2 ? value.y : current.y, mask & 4 ? value.z : current.z};
}

// Jump shares world space with Position; the other kinds read and write local space. WritePosition
// must make the same choice, or a tween would start in one space and move in the other.
Vector3 ReadPosition(const Transform& t, Kind kind) {
    return kind == Kind::Position || kind == Kind::Jump ? t.position() : t.localPosition();
}

void WritePosition(Transform& t, Kind kind, const Vector3& v) {
    if (kind == Kind::Position || kind == Kind::Jump)
        t.position(v);
    else
        t.localPosition(v);
}

// Swing i of n covers [i/n, (i+1)/n] as half a sine wave, alternating sides, its height falling
// from the full punch to 1/n; swings on the far side are scaled by the elasticity.
Vector3 PunchOffset(const Node& node, float u) {
    // Zero at both ends makes AddOffset take back whatever is still applied, so a finished punch
    // leaves no offset behind.
    if (u <= 0 || u >= 1) return Vector3(0);
    const float n = static_cast<float>(node.count);
    // The cap keeps rounding of u * n up to n from opening a swing past the last one. With count 4
    // and u = 0.375 the swing is 1, its height 3/4 and its sine 1, giving end * -0.75 * power.
    const float swing = std::min(std::floor(u * n), n - 1);
    const float height = (n - swing) / n;
    const float side = static_cast<int>(swing) % 2 == 0 ? 1.0f : -node.power;
    return Xyz(node.end) * (std::sin(Pi * (u * n - swing)) * height * side);
}

// Height of the jump arcs above the straight line at eased progress e.
float JumpArc(const Node& node, float e) {
    // Eases that overshoot would otherwise begin an extra arc beyond either end.
    e = std::clamp(e, 0.0f, 1.0f);
    if (e >= 1) return 0;
    const float s = e * static_cast<float>(node.count);
    const float f = s - std::floor(s);
    // A parabola that is 0 at both ends of a hop and peaks at power in its middle: with count 2, e
    // = 0.25 gives f = 0.5 and the full height.
    return node.power * 4 * f * (1 - f);
}

void CaptureRotation(Node& node, const Quaternion& current) {
    const Vector3 currentEuler = Quaternions::EulerAngles(current);
    const Vector3 goal = node.relative ? currentEuler + Xyz(node.end) : Xyz(node.end);
    // Euler angles are kept unwrapped here, so a relative turn of 720 degrees really spins twice.
    // The other path below reduces the turn to a single axis and angle.
    if (node.rotateMode == RotateMode::FastBeyond360) {
        node.start = Vector4(currentEuler, 0);
        node.change = Vector4(goal - currentEuler, 0);
        return;
    }
    node.startRotation = current;
    // The turn is measured in the start rotation's own frame, which is why RotationAt multiplies
    // it on the right.
    Quaternion delta = glm::inverse(current) * Quaternions::Euler(goal);
    // A quaternion and its negative are the same rotation; choosing w >= 0 keeps the turn at 180
    // degrees or less, the short way round.
    if (delta.w < 0) delta = -delta;
    const float half = std::acos(std::clamp(delta.w, -1.0f, 1.0f));
    const float s = std::sin(half);
    // A vanishing sine means there is no turn and no defined axis, so the division is avoided and
    // any unit axis will do. Otherwise w = 0.7071 gives a half angle of 45 degrees and stores 90.
    node.rotationAngle = s > 1e-6f ? 2 * half * 180.0f / Pi : 0.0f;
    node.rotationAxis = s > 1e-6f ? Vector3(delta.x, delta.y, delta.z) / s : Vector3(0, 1, 0);
}

Quaternion RotationAt(const Node& node, float p) {
    if (node.rotateMode == RotateMode::FastBeyond360)
        return Quaternions::Euler(Xyz(node.start + node.change * p));
    return node.startRotation * Quaternions::AngleAxis(node.rotationAngle * p, node.rotationAxis);
}

// Adds to the target the change from the offset already applied to `offset`.
void AddOffset(Node& node, Transform& t, const Vector3& offset) {
    // Writing just the difference lets several blends and other movement share one target: with 2
    // applied and an offset of 3, the target moves by 1.
    const Vector3 delta = offset - Xyz(node.applied);
    node.applied = Vector4(offset, 0);
    switch (node.kind) {
    case Kind::BlendPosition:
        t.position(t.position() + delta);
        return;
    case Kind::BlendLocalPosition:
    case Kind::PunchPosition:
        t.localPosition(t.localPosition() + delta);
        return;
    default:
        t.localScale(t.localScale() + delta);
        return;
    }
}

// Writes the value at progress p (loops added for incremental loops) and eased progress e.
void Apply(Node& node, float p, float e) {
    if (node.kind == Kind::Delay) return;
    if (node.kind == Kind::Value) {
        // A value tween may run without a target, but if it has one that has died, the setter must
        // not be called.
        if (node.target.ControlBlock() && !node.target.IsAlive()) return;
        node.setter(node.start + node.change * p);
        return;
    }
    Transform* t = TargetTransform(node);
    if (!t) return;
    switch (node.kind) {
    case Kind::Position:
    case Kind::LocalPosition: {
        const Vector3 value = Xyz(node.start + node.change * p);
        // Unmasked axes are read afresh on each write, so other code can move them while the tween
        // runs.
        WritePosition(*t, node.kind,
                      node.axisMask == 0b111 ? value
                                             : Masked(node.axisMask, ReadPosition(*t, node.kind), value));
        return;
    }
    case Kind::Scale:
        t->localScale(Xyz(node.start + node.change * p));
        return;
    case Kind::Rotation:
        t->rotation(RotationAt(node, p));
        return;
    case Kind::LocalRotation:
        t->localRotation(RotationAt(node, p));
        return;
    case Kind::Jump:
    case Kind::LocalJump:
        // The line follows p and so carries on through incremental loops, while the arc follows e
        // and repeats in each loop.
        WritePosition(*t, node.kind, Xyz(node.start + node.change * p) + Vector3(0, JumpArc(node, e), 0));
        return;
    case Kind::PunchPosition:
    case Kind::PunchScale:
        AddOffset(node, *t, PunchOffset(node, e));
        return;
    default:
        AddOffset(node, *t, Xyz(node.end) * p);
        return;
    }
}

float Eased(const Node& node, float u) {
    return node.curveEase ? node.curve->Evaluate(u) : Eases::Evaluate(node.ease, u);
}

// Declared early because sequences nest: ShowTimeline calls ShowNested, which calls Show, which
// comes back here for a child sequence.
void ShowTimeline(Node& sequence, float t, Crossing crossing);

// A tween inside a sequence at `local` seconds from its place on the timeline. Only a change of
// its clamped time shows it again, so tweens before or after the playhead stay untouched.
void ShowNested(Node& child, float local, Crossing crossing) {
    // Nest has turned endless loops into one, so the span is finite and not negative.
    const float span = child.delay + child.duration * static_cast<float>(child.loops);
    // A tween the playhead has not reached stays unstarted, so Begin later captures what earlier
    // tweens left on the target.
    if (local < 0 && !child.started) return;
    const float clamped = std::clamp(local, 0.0f, span);
    if (clamped == child.lastLocal) return;
    child.lastLocal = clamped;
    const float played = clamped - child.delay;
    if (played < 0) {
        // Back inside its delay, a started tween returns to its start value.
        if (child.started) Show(child, 0, 0, crossing);
        return;
    }
    if (!child.started) Begin(child);
    const bool atEnd = clamped >= span;
    // The end is shown as the full last loop, since dividing there would give a loop one too many.
    // The zero duration test also guards the division below.
    if (atEnd || child.duration <= 0) {
        Show(child, child.loops - 1, child.duration, crossing);
    } else {
        // With delay 1, duration 2 and 3 loops, local = 4.5 gives played = 3.5, so loop 1 at 1.5
        // seconds.
        const int loop = static_cast<int>(played / child.duration);
        Show(child, loop, played - static_cast<float>(loop) * child.duration, crossing);
    }
    // Completion fires on arriving at the end, not while staying there; moving back clears the
    // flag, so a replay can fire it again.
    const bool wasAtEnd = child.reachedEnd;
    child.reachedEnd = atEnd;
    if (atEnd && !wasAtEnd && crossing == Crossing::Fire) Call(child.onComplete);
}

// Moves a sequence's playhead to `t`, showing its tweens in timeline order (reverse order when
// going back) and running the callbacks it passes when asked to.
void ShowTimeline(Node& sequence, float t, Crossing crossing) {
    const float previous = sequence.sequenceTime;
    const bool forward = t >= previous;
    const std::size_t count = sequence.items.size();
    // A callback may kill the sequence, so the flag is tested before each item.
    for (std::size_t step = 0; step < count && !sequence.killed; ++step) {
        // In reverse, the earliest of several tweens on one target writes last, so its start value
        // is the one that remains.
        SequenceItem& item = sequence.items[forward ? step : count - 1 - step];
        if (item.child) {
            ShowNested(*item.child, t - item.at, crossing);
            continue;
        }
        // The interval leaves out the old time and includes the new one, so a callback at 1 runs
        // when moving from 0 to 1 but not again from 1 to 2.
        const bool crossed =
            forward ? previous < item.at && item.at <= t : t <= item.at && item.at < previous;
        if (crossed && crossing == Crossing::Fire) Call(item.callback);
    }
    sequence.sequenceTime = t;
}
} // namespace

void Begin(Node& node) {
    // Set even if the target is gone. From here on, timing changes are ignored and the tween can
    // no longer join a sequence.
    node.started = true;
    switch (node.kind) {
    case Kind::Value: {
        if (node.target.ControlBlock() && !node.target.IsAlive()) return;
        node.start = node.getter();
        node.change = node.relative ? node.end : node.end - node.start;
        return;
    }
    case Kind::Position:
    case Kind::LocalPosition:
    case Kind::Jump:
    case Kind::LocalJump:
    case Kind::Scale: {
        Transform* t = TargetTransform(node);
        if (!t) return;
        const Vector3 current = node.kind == Kind::Scale ? t->localScale() : ReadPosition(*t, node.kind);
        const Vector3 given = Xyz(node.end);
        // Axes outside the mask end up with no change. With x alone masked, current (1, 2, 3) and
        // x = 5 given, the goal is (6, 2, 3) when relative and (5, 2, 3) otherwise.
        const Vector3 goal = node.relative ? current + Masked(node.axisMask, Vector3(0), given)
                                           : Masked(node.axisMask, current, given);
        node.start = Vector4(current, 0);
        node.change = Vector4(goal - current, 0);
        return;
    }
    case Kind::Rotation:
    case Kind::LocalRotation: {
        Transform* t = TargetTransform(node);
        if (t) CaptureRotation(node, node.kind == Kind::Rotation ? t->rotation() : t->localRotation());
        return;
    }
    case Kind::Sequence:
        // Starting before 0 lets the first forward step cross callbacks placed at exactly 0.
        node.sequenceTime = -1;
        return;
    default:
        node.applied = Vector4(0);
        return;
    }
}

void Show(Node& node, int loop, float cycleTime, Crossing crossing) {
    float u = node.duration > 0 ? cycleTime / node.duration : 1.0f;
    // Odd loops reverse time before easing, so the way back retraces the same curve.
    if (node.loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    const float e = Eased(node, u);
    if (node.kind == Kind::Sequence) {
        ShowTimeline(node, e * node.duration, crossing);
        return;
    }
    // Incremental loops add whole changes: loop 2 at e = 0.5 applies 2.5 times the change. The
    // plain e is passed along for arcs and punches, which must not build up.
    const float base = node.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    Apply(node, base + e, e);
}

// For an endless tween this is the loop now playing, so completing it ends that loop.
int LastLoop(const Node& node) {
    return node.loops < 0 ? node.completedLoops : node.loops - 1;
}

void Finish(Runner& runner, Node& node) {
    // Held in a local so the running function stays alive even if the callback replaces the node's
    // own.
    const std::function<void()> onComplete = std::move(node.onComplete);
    Call(onComplete);
    runner.Kill(node);
}

void Advance(Runner& runner, Node& node, float dt) {
    if (!node.playing) return;
    if (node.delayElapsed < node.delay) {
        node.delayElapsed += dt;
        if (node.delayElapsed < node.delay) return;
        // Time beyond the delay goes into playback: delay 1 with 0.9 elapsed and a step of 0.25
        // leaves 0.15.
        dt = node.delayElapsed - node.delay;
        node.delayElapsed = node.delay;
    }
    if (!node.started) Begin(node);
    if (node.duration <= 0) {
        // Nothing to wait for: every loop ends now.
        const int last = LastLoop(node);
        Show(node, last, 0, Crossing::Fire);
        node.completedLoops = last + 1;
        if (!node.killed) Call(node.onStepComplete);
        if (!node.killed) Finish(runner, node);
        return;
    }
    node.cycleTime += dt;
    // One long frame can end several loops: duration 1 and cycleTime 2.3 show two loop ends and
    // leave 0.3. Zero durations have returned above, or this would not terminate.
    while (node.cycleTime >= node.duration) {
        Show(node, node.completedLoops, node.duration, Crossing::Fire);
        // Setters and callbacks run inside Show and may kill the tween, so the flag is checked
        // after each such call.
        if (node.killed) return;
        ++node.completedLoops;
        Call(node.onStepComplete);
        if (node.killed) return;
        if (node.loops >= 0 && node.completedLoops >= node.loops) {
            Finish(runner, node);
            return;
        }
        node.cycleTime -= node.duration;
        // Yoyo travels back through the timeline by itself; other loops must jump to the start.
        // The jump is silent so that it runs no callbacks, and the -1 set afterwards lets those at
        // 0 run again.
        if (node.kind == Kind::Sequence && node.loopType != LoopType::Yoyo) {
            // A new loop replays the timeline from its start.
            ShowTimeline(node, 0, Crossing::Silent);
            node.sequenceTime = -1;
        }
    }
    Show(node, node.completedLoops, node.cycleTime, Crossing::Fire);
}

// One dead target anywhere in a sequence, however deeply nested, makes the whole sequence count as
// dead, and Tick then kills it.
bool TargetsAlive(const Node& node) {
    if (node.target.ControlBlock() && !node.target.IsAlive()) return false;
    for (const SequenceItem& item : node.items)
        if (item.child && item.child->hasTargets && !TargetsAlive(*item.child)) return false;
    return true;
}

} // namespace Engine::TweenDetail
