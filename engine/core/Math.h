#pragma once
// Vectors, quaternions and colours in the engine's conventions: y up, z forward, x right;
// Euler angles in degrees applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

namespace Vectors {
inline Vector3 Forward() {
    return {0, 0, 1};
}
inline Vector3 Up() {
    return {0, 1, 0};
}
inline Vector3 Right() {
    return {1, 0, 0};
}
// Unit vector, or zero for vectors shorter than 1e-5.
Vector3 Normalized(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
// Moves `current` towards `target` by at most `maxDelta`.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t); // t clamped to [0, 1]
// Unsigned angle between two directions in degrees.
float Angle(const Vector3& from, const Vector3& to);
} // namespace Vectors

namespace Quaternions {
inline Quaternion Identity() {
    return {1, 0, 0, 0};
}
// Rotation by Euler angles in degrees (z, then x, then y).
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) {
    return Euler(e.x, e.y, e.z);
}
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
float Angle(const Quaternion& a, const Quaternion& b);               // degrees
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t); // t clamped
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
} // namespace Quaternions

} // namespace Engine
