/*
 * Sorts colour and alpha keys by time once, at construction, then samples the two lists
 * separately, so a key in one needs no partner in the other. The sampling relies on that order.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {
// Linear blend between the two keys around `time`; the end keys hold outside the key range.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // A numeric time that passes the returns above lies strictly between the end keys, so both
    // neighbours exist. Since a.time <= time < b.time, the divisor below is above zero even where
    // keys share a time.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Keys at 0.2 and 0.6 with time 0.3 give s = 0.25.
    const float s = (time - a.time) / (b.time - a.time);
    return get(a) + (get(b) - get(a)) * s;
}

// Stable, so keys with equal times keep their given order.
template <class Key> void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Gradient Gradient::Between(const Color& from, const Color& to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    const Vector3 rgb = Sample(_colorKeys, time, Vector3(1), [](const GradientColorKey& k) {
        return Vector3(k.color.r, k.color.g, k.color.b);
    });
    const float alpha = Sample(_alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Engine
