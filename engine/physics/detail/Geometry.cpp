/*
 * Answers overlap, ray and closest-point questions about world shapes, with the primitive tests
 * kept in the unnamed namespace. The public functions pick a test by kind: boxes are handled in
 * their own axes, while spheres and capsules are treated as a core segment plus a radius.
 * Distances are compared squared to save square roots, and shapes that just touch count as
 * overlapping. The last functions work on plain axis-aligned boxes and serve the tree and the
 * contact sweep as cheap filters before the exact tests.
 */
#include "engine/physics/detail/Geometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A sphere's segment has no length; dividing by len2 would give NaN.
    if (len2 <= 1e-12f) return a;
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2 (closest points of two segments).
float SqDistanceSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    constexpr float eps = 1e-12f;
    // Squared lengths near zero mean a point instead of a segment. Each such case is split off
    // because the general solution divides by both a and e.
    if (a <= eps && e <= eps) return glm::dot(r, r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments make denom vanish and have no single closest pair, so s starts at
            // 0 and t is fitted to it below.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // The best t lies beyond an end of the second segment: pin it to that end, then solve
            // s again for the fixed point, or the pair would no longer be the closest.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vector3 d = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(d, d);
}

Vector3 ClosestOnBox(const WorldShape& box, const Vector3& p) {
    // The axes are orthonormal, so the transpose is the inverse and takes p into the box's frame.
    // A point inside is left unchanged by the clamp, which makes its distance 0.
    Vector3 local = glm::transpose(box.axes) * (p - box.center);
    local = glm::clamp(local, -box.half, box.half);
    return box.center + box.axes * local;
}

float SqDistanceToBox(const WorldShape& box, const Vector3& p) {
    Vector3 d = p - ClosestOnBox(box, p);
    return glm::dot(d, d);
}

// The distance from a box to a segment is convex along the segment: a ternary search finds it.
float SqDistanceBoxSegment(const WorldShape& box, const Vector3& a, const Vector3& b) {
    if (glm::dot(b - a, b - a) <= 1e-12f) return SqDistanceToBox(box, a); // a sphere
    float lo = 0, hi = 1;
    // Each round keeps two thirds of the interval, so it falls below 1e-6 after about 35 rounds;
    // 60 is only a ceiling.
    for (int i = 0; i < 60 && hi - lo > 1e-6f; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (SqDistanceToBox(box, a + (b - a) * m1) <= SqDistanceToBox(box, a + (b - a) * m2))
            hi = m2;
        else
            lo = m1;
    }
    return SqDistanceToBox(box, a + (b - a) * ((lo + hi) * 0.5f));
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const WorldShape& s, const WorldShape& t) {
    constexpr float eps = 1e-6f;
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(s.axes[i], t.axes[j]);
            // When two edges are nearly parallel their cross product is almost zero, and rounding
            // alone could look like a gap. The small addition keeps such an axis from separating
            // boxes that do meet.
            absR[i][j] = std::abs(r[i][j]) + eps;
        }
    const Vector3 d = t.center - s.center;
    const Vector3 tr(glm::dot(d, s.axes[0]), glm::dot(d, s.axes[1]), glm::dot(d, s.axes[2]));
    const Vector3& ea = s.half;
    const Vector3& eb = t.half;
    // Fifteen candidate axes in all: three face normals of s, three of t, then nine cross products
    // of their edges. One axis with a gap proves the boxes apart; only if none has one do they
    // overlap.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(tr[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float proj = tr[0] * r[0][j] + tr[1] * r[1][j] + tr[2] * r[2][j];
        if (std::abs(proj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float proj = tr[i2] * r[i1][j] - tr[i1] * r[i2][j];
            if (std::abs(proj) > ra + rb) return false;
        }
    }
    return true;
}

// Expects a unit direction, which is why the quadratic has no leading coefficient. With the centre
// 10 ahead and radius 2, b is -10, cc is 96 and disc is 4, so t is 8. Only the nearer root is
// used, so a start inside the sphere gives a negative t and no hit.
bool RaySphere(const Vector3& c, float radius, const Ray& ray, float& t) {
    const Vector3 oc = ray.origin - c;
    const float b = glm::dot(oc, ray.direction);
    const float cc = glm::dot(oc, oc) - radius * radius;
    const float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

// The side of a finite cylinder around segment ab (the capsule's body without its caps).
bool RayCylinderSide(const Vector3& a, const Vector3& b, float radius, const Ray& ray, float& t) {
    const Vector3 ba = b - a, oa = ray.origin - a;
    const float baba = glm::dot(ba, ba), bard = glm::dot(ba, ray.direction), baoa = glm::dot(ba, oa);
    const float k2 = baba - bard * bard;
    // k2 vanishes when the ray runs along the axis: it can then enter only through a cap, which
    // RaySphere handles. A sphere's zero-length segment leaves here too.
    if (baba <= 1e-12f || std::abs(k2) <= 1e-12f) return false;
    const float k1 = baba * glm::dot(oa, ray.direction) - baoa * bard;
    const float k0 = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h < 0) return false;
    t = (-k1 - std::sqrt(h)) / k2;
    // y is the hit's position along the axis, scaled so that the ends are 0 and baba. Hits beyond
    // them belong to the caps.
    const float y = baoa + t * bard;
    return t >= 0 && y > 0 && y < baba;
}

// Clips the ray against the three slabs in the box's frame; the slab entered last gives the
// distance and the face. With half 1, o.x -5 and d.x 1, the x slab spans t 4 to 6, and if x is
// entered last the hit is at 4 with local normal -x.
bool RayBox(const WorldShape& box, const Ray& ray, float& t, Vector3& normal) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const Vector3 o = toLocal * (ray.origin - box.center);
    const Vector3 d = toLocal * ray.direction;
    float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab never crosses its planes: it misses if it lies outside them,
        // otherwise the slab sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > box.half[i]) return false;
            continue;
        }
        float t1 = (-box.half[i] - o[i]) / d[i], t2 = (box.half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (axis < 0 || tMin < 0) return false; // starts inside
    t = tMin;
    Vector3 n(0);
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    normal = box.axes * n;
    return true;
}

} // namespace

Bounds WorldShape::Aabb() const {
    if (kind == ShapeKind::Box) {
        // Each turned axis adds its absolute reach in x, y and z. A box of half 1 turned 45
        // degrees about z reaches about 1.41 in x and y.
        Vector3 extent(0);
        for (int i = 0; i < 3; ++i)
            extent += glm::abs(axes[i]) * half[i];
        return {center - extent, center + extent};
    }
    return {glm::min(a, b) - Vector3(radius), glm::max(a, b) + Vector3(radius)};
}

WorldShape MakeSphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    // a and b are set as well as the centre, because the tests for round shapes read only the core
    // segment and the radius.
    s.center = s.a = s.b = center;
    s.radius = radius;
    return s;
}

WorldShape MakeCapsule(const Vector3& a, const Vector3& b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

WorldShape MakeBox(const Vector3& center, const glm::mat3& axes, const Vector3& half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes = axes;
    s.half = half;
    return s;
}

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p) {
    if (shape.kind == ShapeKind::Box) return ClosestOnBox(shape, p);
    const Vector3 core = ClosestOnSegment(shape.a, shape.b, p);
    const Vector3 d = p - core;
    const float len = glm::length(d);
    // A point inside is its own closest point. This also covers a point on the core itself, where
    // len is 0 and could not be divided by.
    return len <= shape.radius ? p : core + d * (shape.radius / len);
}

bool RayHit(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    // Turns away a zero direction, for which the unit-length formulas below mean nothing.
    if (glm::dot(ray.direction, ray.direction) < 0.5f) return false;
    float t = 0;
    if (shape.kind == ShapeKind::Box) {
        if (!RayBox(shape, ray, t, normal) || t > maxDistance) return false;
        distance = t;
        return true;
    }
    const Vector3 inside = ray.origin - ClosestOnSegment(shape.a, shape.b, ray.origin);
    if (glm::dot(inside, inside) < shape.radius * shape.radius) return false;
    // The capsule's surface is the side plus two end spheres, so the entry is the nearest hit of
    // the three. A sphere hit buried within the capsule does no harm: a ray from outside meets the
    // true surface first.
    float best = std::numeric_limits<float>::infinity();
    if (RayCylinderSide(shape.a, shape.b, shape.radius, ray, t)) best = std::min(best, t);
    if (RaySphere(shape.a, shape.radius, ray, t)) best = std::min(best, t);
    if (shape.kind == ShapeKind::Capsule && RaySphere(shape.b, shape.radius, ray, t))
        best = std::min(best, t);
    if (!std::isfinite(best) || best > maxDistance) return false;
    distance = best;
    const Vector3 point = ray.GetPoint(best);
    normal = Vectors::Normalized(point - ClosestOnSegment(shape.a, shape.b, point));
    return true;
}

bool Overlaps(const WorldShape& s, const WorldShape& t) {
    const bool sBox = s.kind == ShapeKind::Box, tBox = t.kind == ShapeKind::Box;
    if (sBox && tBox) return BoxesOverlap(s, t);
    if (sBox || tBox) {
        const WorldShape& box = sBox ? s : t;
        const WorldShape& round = sBox ? t : s;
        return SqDistanceBoxSegment(box, round.a, round.b) <= round.radius * round.radius;
    }
    const float r = s.radius + t.radius;
    return SqDistanceSegments(s.a, s.b, t.a, t.b) <= r * r;
}

bool AabbOverlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
           a.min.z <= b.max.z && a.max.z >= b.min.z;
}

bool RayAabb(const Bounds& box, const Vector3& origin, const Vector3& invDir, float maxDistance,
             float& entry) {
    // Starting at 0 makes an origin inside the box enter at distance 0, so the tree still descends
    // into boxes that contain the ray's start.
    float tMin = 0, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float t1 = (box.min[i] - origin[i]) * invDir[i];
        float t2 = (box.max[i] - origin[i]) * invDir[i];
        // 0 * inf gives NaN for a ray lying in a slab plane; min/max with NaN keep the other value.
        tMin = std::max(tMin, std::min(t1, t2));
        tMax = std::min(tMax, std::max(t1, t2));
    }
    entry = tMin;
    return tMin <= tMax;
}

float SqDistancePointAabb(const Bounds& box, const Vector3& p) {
    const Vector3 d = p - glm::clamp(p, box.min, box.max);
    return glm::dot(d, d);
}

} // namespace Engine::Detail
