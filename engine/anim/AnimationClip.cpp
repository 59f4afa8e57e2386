/*
 * Poses a hierarchy from a clip's curves, one axis of one transform value at a time. Each curve
 * reads the current vector, blends its own component and writes the vector back, so curves on
 * other axes add up.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// The property's group (position, scale, Euler angles) and its axis.
int Group(AnimatedProperty p) {
    // Relies on the enum listing x, y, z for each group in turn: LocalScaleY is 4, so group 1
    // (scale) and axis 1 (y).
    return static_cast<int>(p) / 3;
}
int Axis(AnimatedProperty p) {
    return static_cast<int>(p) % 3;
}

Vector3 Read(const Transform& t, int group) {
    if (group == 0) return t.localPosition();
    if (group == 1) return t.localScale();
    return t.localEulerAngles();
}

void Write(Transform& t, int group, const Vector3& v) {
    if (group == 0)
        t.localPosition(v);
    else if (group == 1)
        t.localScale(v);
    else
        t.localEulerAngles(v);
}
} // namespace

void AnimationClip::Sample(Transform& root, float time, float weight) const {
    float at = time;
    // The second fmod brings negative times into range: -0.5 in a clip of length 2 gives 1.5.
    if (loop && length > 0)
        at = std::fmod(std::fmod(time, length) + length, length);
    else
        at = std::clamp(time, 0.0f, std::max(length, 0.0f));
    for (const ClipCurve& c : curves) {
        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (!target) continue;
        const int group = Group(c.property);
        Vector3 value = Read(*target, group);
        float& component = value[Axis(c.property)];
        component += (c.curve.Evaluate(at) - component) * weight;
        Write(*target, group, value);
    }
}

} // namespace Engine
