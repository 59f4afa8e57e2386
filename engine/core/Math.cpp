/*
 * Implements vector and quaternion helpers over glm, taking and returning angles in degrees while
 * working in radians inside. Several functions test for tiny lengths before dividing, and clamp
 * cosines before acos, which gives NaN outside [-1, 1]. RotateTowards is built from Angle and
 * Slerp, and EulerAngles relies on the multiplication order in Euler.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float Deg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float Rad2Deg = 180.0f / 3.14159265358979323846f;

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative such as -1e-8
    // rounds to exactly 360 when 360 is added; the last test turns that into 0.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

namespace Vectors {
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // Landing on the target itself avoids overshoot. The zero test matters when maxDelta is
    // negative, since a zero length would then pass the first test and be divided by.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}
} // namespace Vectors

namespace Quaternions {
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vectors::Normalized(axis);
    float half = degrees * Deg2Rad * 0.5f;
    float s = std::sin(half);
    return Quaternion(std::cos(half), n.x * s, n.y * s, n.z * s);
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}

Vector3 EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; with R = Ry * Rx * Rz, R(1,2) = -sin(x).
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or 270 degrees, y and z turn about the same axis and cannot be told apart. z is
    // then set to 0 and y takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vectors::Normalized(forward);
    if (glm::length(f) == 0.0f) return Identity();
    Vector3 r = glm::cross(up, f);
    // An up parallel to forward gives no cross product, so a vector along z replaces it; x is the
    // last resort when forward lies along z too.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, -1) * (f.y > 0 ? -1.0f : 1.0f), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vectors::Normalized(from), b = Vectors::Normalized(to);
    float d = glm::dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // Opposite directions leave no cross product to turn about, so any axis perpendicular to a
    // will do.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = glm::cross(a, b);
    // Normalising (1 + cos, cross) halves the angle without trigonometry: x to y gives (1, 0, 0,
    // 1), a 90 degree turn about z.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. Differences below about 0.16
    // degrees read as 0, and RotateTowards then returns its target.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}
} // namespace Quaternions

} // namespace Engine
