#pragma once
// Starting tweens (a Runtime must be running). Every function here returns the handle of a new
// tween that is already playing (it first advances in the next Update phase) with the default
// ease, one loop and game time; configure it through the handle. Tweens are pooled: starting one in steady
// play allocates nothing, except for getter/setter functions too large to be stored in place and for curve
// eases.
//
// Start values are read when the tween starts (after its delay), so tweens queued one after
// another in a sequence continue from where the previous one left off. Blendable tweens, punches
// and the kill-by-target calls are described with their groups below.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>

namespace Engine::Tweens {

// ---- Transforms. The transform is the tween's target: when it is destroyed the tween ends.
Tween Move(Transform& transform, const Vector3& end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, const Vector3& end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);
// To Euler angles in degrees (z, then x, then y, as everywhere in the engine).
Tween Rotate(Transform& transform, const Vector3& endEuler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
// Local scale.
Tween Scale(Transform& transform, const Vector3& end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);
// Jumps along the way: `count` arcs rising `power` above the straight line from start to end.
// The ease shapes the travel along the line; each arc is a parabola over its share of it.
Tween Jump(Transform& transform, const Vector3& end, float power, int count, float duration);
Tween LocalJump(Transform& transform, const Vector3& end, float power, int count, float duration);

// ---- Blendable tweens add their change to the target each frame instead of setting a value,
// so several on one transform add up (and add to absolute tweens). Killed, they leave the part
// already applied; rewound, they take it back.
Tween BlendableMoveBy(Transform& transform, const Vector3& by, float duration);
Tween BlendableLocalMoveBy(Transform& transform, const Vector3& by, float duration);
Tween BlendableScaleBy(Transform& transform, const Vector3& by, float duration);

// ---- Punches shake a value around its start and come back to it: `vibrato` swings, the first
// reaching `punch` and the later ones dying away; `elasticity` (0..1) is how far the swings go
// past the start on the other side. Punches are blendable.
Tween PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                 float elasticity = 1);

// ---- Values through a getter and a setter (float, Vector2, Vector3 or Color). This is how the
// interface's canvas-group alpha, graphic colour, image fill and anchored position are tweened.
// Without SetTarget such a tween has no target: the functions must stay safe to call until it
// ends.
template <class Get, class Set>
Tween To(Get getter, Set setter, const std::decay_t<std::invoke_result_t<Get&>>& end, float duration);
// Only the alpha of a colour reached through a getter and a setter.
template <class Get, class Set> Tween ToAlpha(Get getter, Set setter, float endAlpha, float duration);

// ---- Delayed calls: `fn` runs once, `seconds` from now on the time base (a zero delay runs it
// in the next Update phase). Killing the handle cancels it.
Tween DelayedCall(float seconds, std::function<void()> fn, TimeBase base = TimeBase::Game);

Sequence CreateSequence();

// ---- Every active tween (not those inside sequences) whose target is `target`, in start order.
// Each returns how many tweens it reached.
int Kill(const Object& target);
int Complete(const Object& target);
int Rewind(const Object& target);
// Kills every tween (when a level is torn down).
int KillAll();
// Active tweens and sequences, those inside sequences not counted.
int ActiveCount();

} // namespace Engine::Tweens

// ---------------------------------------------------------------- implementation of the templates
namespace Engine::Tweens::Detail {

using ValueGetter = std::function<Vector4()>;
using ValueSetter = std::function<void(const Vector4&)>;
Tween StartValue(ValueGetter getter, ValueSetter setter, const Vector4& end, float duration);

inline Vector4 Pack(float v) {
    return {v, 0, 0, 0};
}
inline Vector4 Pack(const Vector2& v) {
    return {v, 0, 0};
}
inline Vector4 Pack(const Vector3& v) {
    return {v, 0};
}
inline Vector4 Pack(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
template <class V> V Unpack(const Vector4& v) {
    if constexpr (std::is_same_v<V, float>)
        return v.x;
    else if constexpr (std::is_same_v<V, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::is_same_v<V, Vector3>)
        return {v.x, v.y, v.z};
    else
        return Color{v.x, v.y, v.z, v.w};
}
template <class V>
concept TweenValue = std::is_same_v<V, float> || std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
    std::is_same_v<V, Color>;

} // namespace Engine::Tweens::Detail

namespace Engine::Tweens {

template <class Get, class Set>
Tween To(Get getter, Set setter, const std::decay_t<std::invoke_result_t<Get&>>& end, float duration) {
    using V = std::decay_t<std::invoke_result_t<Get&>>;
    static_assert(Detail::TweenValue<V>, "tweened values are float, Vector2, Vector3 or Color");
    return Detail::StartValue(
        [get = std::move(getter)]() mutable { return Detail::Pack(get()); },
        [set = std::move(setter)](const Vector4& v) mutable { set(Detail::Unpack<V>(v)); }, Detail::Pack(end),
        duration);
}

template <class Get, class Set> Tween ToAlpha(Get getter, Set setter, float endAlpha, float duration) {
    return To([getter]() mutable -> float { return getter().a; },
              [getter, set = std::move(setter)](float alpha) mutable {
                  Color c = getter();
                  c.a = alpha;
                  set(c);
              },
              endAlpha, duration);
}

} // namespace Engine::Tweens
