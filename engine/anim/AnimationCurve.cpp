/*
 * Holds keys sorted by time and interpolates between the two around the asked time. The
 * constructor and AddKey both keep that order, which the binary search in Evaluate depends on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order; the last of them governs what
    // follows.
    std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope is 0 there.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Goes after existing keys of equal time, matching the order the constructor keeps.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, ByTime);
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The two tests above put time strictly between the first and last key, so `next` has a key
    // before it and is not the end, and the span below is above 0.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span below.
    // EaseInOut(0, 0, 2, 10) at time 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Engine
