#pragma once
// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation. Clips, eases,
// particle sizes over life and designer-tuned values all read their shape from one of these.
// Outside its first and last key the curve holds the end values.
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key
    float outTangent = 0; // slope leaving the key; an infinite slope on either side makes a step
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    // Inserts a key, keeping the keys sorted; returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

// Content files read curves through the converter this module registers (AnimContent.cpp).
void SerializedByItsModule(const AnimationCurve*);

} // namespace Engine
