/*
 * Fits a smooth curve through the control points and finds positions on it by share of its length,
 * so equal steps in percent cover equal distances in the path's local space. SetPoints only marks
 * the curve as outdated; the next query rebuilds the segments, the running lengths and the index
 * by distance. Locate turns a percent into a segment and its parameter, and the evaluating methods
 * then apply the object's transform.
 */
#include "engine/spline/SplinePath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Samples per segment for measuring, and entries per segment in the index by distance.
constexpr int MeasureSteps = 128;
// The index affects the speed of a lookup, not its result, since Locate walks on from the entry it
// finds.
constexpr int TableSteps = 128;

// Knot spacing of the centripetal form: the square root of the distance between points.
float Knot(const Vector3& a, const Vector3& b) {
    // Points that coincide would give a spacing of 0 and a division by zero in Build, so they get
    // 1.
    const float k = std::sqrt(glm::length(b - a));
    return k > 1e-4f ? k : 1.0f;
}

// Control point i, with mirrored phantom points beyond both ends.
Vector3 ControlPoint(const std::vector<Vector3>& p, int i) {
    const int n = static_cast<int>(p.size());
    // Needs at least two points, which Build makes sure of. Points at 0 and 3 put the phantom at
    // -3.
    if (i < 0) return 2.0f * p[0] - p[1];
    if (i >= n) return 2.0f * p[n - 1] - p[n - 2];
    return p[i];
}
} // namespace

void SplinePath::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    _built = false;
}

void SplinePath::Build() const {
    _built = true;
    _segments.clear();
    _lengthAt.clear();
    _sampleAtDistance.clear();
    _localLength = 0;
    const int n = static_cast<int>(_points.size());
    // With fewer than two points there are no segments, and Locate must not be called; its callers
    // test for that.
    if (n < 2) return;
    for (int i = 0; i + 1 < n; ++i) {
        const Vector3 p0 = ControlPoint(_points, i - 1), p1 = _points[i], p2 = _points[i + 1],
                      p3 = ControlPoint(_points, i + 2);
        const float k0 = Knot(p0, p1), k1 = Knot(p1, p2), k2 = Knot(p2, p3);
        // Tangents at p1 and p2 for uneven knots, multiplied by k1 so that they fit a parameter
        // running from 0 to 1 within the segment.
        const Vector3 m1 = ((p1 - p0) / k0 - (p2 - p0) / (k0 + k1) + (p2 - p1) / k1) * k1;
        const Vector3 m2 = ((p2 - p1) / k1 - (p3 - p1) / (k1 + k2) + (p3 - p2) / k2) * k1;
        // Cubic coefficients from the highest power down: t = 0 gives p1, and t = 1 sums to p2, so
        // neighbouring segments meet.
        _segments.push_back(
            {2.0f * p1 - 2.0f * p2 + m1 + m2, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, m1, p1});
    }
    // Measure the curve finely, and index the measure at equal distances so that finding the
    // point at a distance needs no search.
    _lengthAt.assign(1, 0.0f);
    // One entry per step plus the leading 0: two segments make 257.
    _lengthAt.reserve(_segments.size() * MeasureSteps + 1);
    Vector3 previous = _points.front();
    for (const Segment& g : _segments) {
        for (int k = 1; k <= MeasureSteps; ++k) {
            const float t = static_cast<float>(k) / MeasureSteps;
            const Vector3 p = g.At(t);
            _lengthAt.push_back(_lengthAt.back() + glm::length(p - previous));
            previous = p;
        }
    }
    _localLength = _lengthAt.back();
    const std::size_t entries = _segments.size() * TableSteps;
    _sampleAtDistance.resize(entries + 1);
    std::uint32_t sample = 0;
    for (std::size_t e = 0; e <= entries; ++e) {
        const float distance = _localLength * static_cast<float>(e) / static_cast<float>(entries);
        // `sample` carries over between entries because distances only grow. The bound keeps
        // sample + 1 a valid index, which Locate relies on.
        while (sample + 2 < _lengthAt.size() && _lengthAt[sample + 1] < distance)
            ++sample;
        _sampleAtDistance[e] = sample;
    }
}

void SplinePath::Locate(double percent, int& segment, float& t) const {
    const double clamped = std::clamp(percent, 0.0, 1.0);
    const float distance = static_cast<float>(clamped * _localLength);
    // Rounded down, so the walk starts at or before the wanted sample and goes forward.
    const std::size_t entry =
        static_cast<std::size_t>(clamped * static_cast<double>(_sampleAtDistance.size() - 1));
    std::size_t sample = _sampleAtDistance[entry];
    while (sample + 2 < _lengthAt.size() && _lengthAt[sample + 1] < distance)
        ++sample;
    const float span = _lengthAt[sample + 1] - _lengthAt[sample];
    // A step of zero length, as between coinciding points, has nothing to divide by and stays at
    // its start.
    const float within = span > 0 ? std::clamp((distance - _lengthAt[sample]) / span, 0.0f, 1.0f) : 0.0f;
    segment = static_cast<int>(sample / MeasureSteps);
    // Sample 130 with `within` 0.5 is segment 1 at t = 2.5 / 128, about 0.02.
    t = (static_cast<float>(sample % MeasureSteps) + within) / MeasureSteps;
}

Vector3 SplinePath::EvaluatePosition(double percent) const {
    if (!_built) Build();
    if (_segments.empty()) return transform().TransformPoint(_points.empty() ? Vector3(0) : _points.front());
    int s;
    float t;
    Locate(percent, s, t);
    const Segment& g = _segments[s];
    return transform().TransformPoint(g.At(t));
}

SplineSample SplinePath::Evaluate(double percent) const {
    if (!_built) Build();
    const double clamped = std::clamp(percent, 0.0, 1.0);
    if (_segments.empty()) return {EvaluatePosition(0), transform().forward(), clamped};
    int s;
    float t;
    Locate(clamped, s, t);
    const Segment& g = _segments[s];
    const Vector3 local = g.At(t);
    // The derivative of the segment's cubic.
    const Vector3 tangent = (3.0f * g.a * t + 2.0f * g.b) * t + g.c;
    const Matrix4x4 toWorld = transform().localToWorldMatrix(); // one walk up the hierarchy for both
    // A w of 0 leaves the translation out for a direction; the position below uses 1. A tangent
    // without length falls back to the object's own forward.
    const Vector3 forward = Vectors::Normalized(Vector3(toWorld * Vector4(tangent, 0)));
    return {Vector3(toWorld * Vector4(local, 1)), glm::length(forward) > 0 ? forward : transform().forward(),
            clamped};
}

SplineSample SplinePath::EvaluateAtDistance(float distance) const {
    const float length = Length();
    // A path without length gives its start; distances outside the path are clamped by Evaluate.
    return Evaluate(length > 0 ? static_cast<double>(distance) / length : 0.0);
}

float SplinePath::Length() const {
    if (!_built) Build();
    // The scale is applied on each call, so rescaling the object needs no rebuild: a local length
    // of 5 at scale -2 gives 10.
    return _localLength * std::abs(transform().lossyScale().x);
}

ENGINE_REGISTER(SplinePath);

} // namespace Engine
