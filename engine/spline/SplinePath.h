#pragma once
// A smooth path through control points (a centripetal Catmull-Rom curve, which never loops or
// cusps between unevenly spaced points). Points are kept in the path object's local space and
// evaluated in world space through its transform. A percent is a share of the path's length
// from its first point (0) to its last (1), so equal steps of percent are equal distances; out
// of range percents and distances are clamped. Lengths assume the object's scale is uniform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct SplineSample {
    Vector3 position;
    Vector3 forward; // unit direction of travel at that point
    double percent = 0;
};

class SplinePath final : public Component {
    ENGINE_TYPE(SplinePath, Component)
public:
    SplinePath() = default;

    // ---- Control points, local to the path object; the curve passes through each one.
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& Points() const { return _points; }

    // ---- Evaluation, in world space.
    SplineSample Evaluate(double percent) const;
    // The position alone, the cheaper call.
    Vector3 EvaluatePosition(double percent) const;
    // At `distance` along the path from its first point.
    SplineSample EvaluateAtDistance(float distance) const;
    // World length from the first point to the last; 0 with fewer than two points.
    float Length() const;

    static void Describe(TypeBuilder<SplinePath>& type) { type.Field("points", &SplinePath::_points); }

private:
    // One stretch between two control points: position = ((a t + b) t + c) t + d for t in [0, 1].
    struct Segment {
        Vector3 a, b, c, d;
        Vector3 At(float t) const { return ((a * t + b) * t + c) * t + d; }
    };
    void Build() const;
    // The segment index and the parameter inside it at `percent` of the local length.
    void Locate(double percent, int& segment, float& t) const;

    std::vector<Vector3> _points;
    mutable bool _built = false;
    mutable std::vector<Segment> _segments;
    mutable std::vector<float> _lengthAt;                 // length from the start at each fine sample
    mutable std::vector<std::uint32_t> _sampleAtDistance; // the fine sample at equal steps of length
    mutable float _localLength = 0;
};

} // namespace Engine
