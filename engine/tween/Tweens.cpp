/*
 * Starts tweens by taking a node from the Runner's pool, filling in its kind, end value and
 * extras, and returning an index-and-generation handle to it. Create has already put the node in
 * the running list, so its fields must be filled before the next tick. No start value is read and
 * no transform moved here. The target-wide calls walk the Runner's top-level list and pass
 * matching nodes back to it.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/detail/TweenNode.h"

#include <algorithm>

namespace Engine::Tweens {

using TweenDetail::Kind;
using TweenDetail::Node;
using TweenDetail::Runner;

namespace {
// Returns the node, not a handle, so that callers can still set the fields of their kind. `target`
// and `hasTargets` are separate fields and have to be set together.
Node& OnTransform(Kind kind, Transform& transform, const Vector3& end, float duration) {
    Node& node = Runner::Get().Create(kind, duration);
    node.target = Ref<Object>(&transform);
    node.hasTargets = true;
    node.end = Vector4(end, 0);
    return node;
}

Tween Axis(Kind kind, Transform& transform, int axis, float end, float duration) {
    Vector3 value(0);
    value[axis] = end;
    Node& node = OnTransform(kind, transform, value, duration);
    // Only this axis's bit is set: axis 2 gives 1 << 2 = 0b100 instead of the default 0b111. The
    // mask is what tells the zeros left in `end` from real end values.
    node.axisMask = static_cast<std::uint8_t>(1 << axis);
    return TweenAccess::Handle(node);
}

// The end stays in Euler degrees because a quaternion could not tell 720 from 0, which
// FastBeyond360 needs.
Tween Rotation(Kind kind, Transform& transform, const Vector3& endEuler, float duration, RotateMode mode) {
    Node& node = OnTransform(kind, transform, endEuler, duration);
    node.rotateMode = mode;
    return TweenAccess::Handle(node);
}

Tween JumpOn(Kind kind, Transform& transform, const Vector3& end, float power, int count, float duration) {
    Node& node = OnTransform(kind, transform, end, duration);
    node.power = power;
    // A count of 0 or -3 becomes 1, so there is at least one arc.
    node.count = std::max(1, count);
    return TweenAccess::Handle(node);
}

Tween Punch(Kind kind, Transform& transform, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
    Node& node = OnTransform(kind, transform, punch, duration);
    node.count = std::max(1, vibrato);
    // Punches keep their elasticity in the field that holds the height for jumps; 1.5 is stored as
    // 1.
    node.power = std::clamp(elasticity, 0.0f, 1.0f);
    return TweenAccess::Handle(node);
}

Tween Plain(Kind kind, Transform& transform, const Vector3& end, float duration) {
    return TweenAccess::Handle(OnTransform(kind, transform, end, duration));
}

// Matches by object identity and returns the number of matches. Nested tweens are skipped by the
// walk, so a tween inside a sequence is not reached through its own target.
template <class Fn> int ForTarget(const Object& target, Fn&& fn) {
    return Runner::Get().ForEachTopLevel([&](Node& node) {
        if (node.target.AsObject() != &target) return false;
        fn(node);
        return true;
    });
}
} // namespace

Tween Move(Transform& t, const Vector3& end, float duration) {
    return Plain(Kind::Position, t, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) {
    return Axis(Kind::Position, t, 0, end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
    return Axis(Kind::Position, t, 1, end, duration);
}
Tween MoveZ(Transform& t, float end, float duration) {
    return Axis(Kind::Position, t, 2, end, duration);
}
Tween LocalMove(Transform& t, const Vector3& end, float duration) {
    return Plain(Kind::LocalPosition, t, end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return Axis(Kind::LocalPosition, t, 0, end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return Axis(Kind::LocalPosition, t, 1, end, duration);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
    return Axis(Kind::LocalPosition, t, 2, end, duration);
}

Tween Rotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(Kind::Rotation, t, endEuler, duration, mode);
}
Tween LocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    return Rotation(Kind::LocalRotation, t, endEuler, duration, mode);
}

Tween Scale(Transform& t, const Vector3& end, float duration) {
    return Plain(Kind::Scale, t, end, duration);
}
Tween Scale(Transform& t, float uniformEnd, float duration) {
    return Plain(Kind::Scale, t, Vector3(uniformEnd), duration);
}

Tween Jump(Transform& t, const Vector3& end, float power, int count, float duration) {
    return JumpOn(Kind::Jump, t, end, power, count, duration);
}
Tween LocalJump(Transform& t, const Vector3& end, float power, int count, float duration) {
    return JumpOn(Kind::LocalJump, t, end, power, count, duration);
}

// For the blendable kinds `end` holds an offset, not a destination.
Tween BlendableMoveBy(Transform& t, const Vector3& by, float duration) {
    return Plain(Kind::BlendPosition, t, by, duration);
}
Tween BlendableLocalMoveBy(Transform& t, const Vector3& by, float duration) {
    return Plain(Kind::BlendLocalPosition, t, by, duration);
}
Tween BlendableScaleBy(Transform& t, const Vector3& by, float duration) {
    return Plain(Kind::BlendScale, t, by, duration);
}

Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(Kind::PunchPosition, t, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(Kind::PunchScale, t, punch, duration, vibrato, elasticity);
}

Tween DelayedCall(float seconds, std::function<void()> fn, TimeBase base) {
    // The wait is the node's duration, not its delay, and `fn` is its completion callback.
    // Completing the handle early therefore runs `fn` at once, while killing it drops the call.
    Node& node = Runner::Get().Create(Kind::Delay, seconds);
    node.onComplete = std::move(fn);
    node.timeBase = base;
    return TweenAccess::Handle(node);
}

Sequence CreateSequence() {
    return TweenAccess::SequenceHandle(Runner::Get().Create(Kind::Sequence, 0));
}

int Kill(const Object& target) {
    return ForTarget(target, [](Node& node) { Runner::Get().Kill(node); });
}

int Complete(const Object& target) {
    return ForTarget(target, [](Node& node) { Runner::Get().Complete(node); });
}

int Rewind(const Object& target) {
    return ForTarget(target, [](Node& node) { Runner::Get().Rewind(node); });
}

int KillAll() {
    // The walk fixes its count at the start, so a tween started by a callback during it is not
    // killed.
    return Runner::Get().ForEachTopLevel([](Node& node) {
        Runner::Get().Kill(node);
        return true;
    });
}

int ActiveCount() {
    return Runner::Get().ActiveCount();
}

namespace Detail {
Tween StartValue(ValueGetter getter, ValueSetter setter, const Vector4& end, float duration) {
    // No target is set, so the target-wide calls miss this tween until SetTarget gives it one.
    Node& node = Runner::Get().Create(Kind::Value, duration);
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.end = end;
    return TweenAccess::Handle(node);
}
} // namespace Detail

} // namespace Engine::Tweens
