#pragma once
// World-space shapes and the exact tests between them, rays and points. A sphere is kept as a
// capsule whose segment has no length, so three pairings cover every pair of shapes.
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/Collider.h"

namespace Engine::Detail {

enum class ShapeKind { Box, Sphere, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center{0};    // box centre; sphere centre; capsule middle
    glm::mat3 axes{1.0f}; // box: its unit axes in world space, as columns
    Vector3 half{0};      // box: half extents along its axes
    float radius = 0;     // sphere and capsule
    Vector3 a{0}, b{0};   // sphere and capsule: the core segment (a == b for a sphere)

    Bounds Aabb() const;
};

WorldShape MakeSphere(const Vector3& center, float radius);
WorldShape MakeCapsule(const Vector3& a, const Vector3& b, float radius);
WorldShape MakeBox(const Vector3& center, const glm::mat3& axes, const Vector3& half);

Vector3 ClosestPoint(const WorldShape& shape, const Vector3& p);
// Entry distance of the ray into the shape within maxDistance, with the outward normal there;
// false when it misses or starts inside.
bool RayHit(const WorldShape& shape, const Ray& ray, float maxDistance, float& distance, Vector3& normal);
bool Overlaps(const WorldShape& s, const WorldShape& t);

bool AabbOverlap(const Bounds& a, const Bounds& b);
// Entry distance of a ray (given by origin and 1/direction) into the box, if below maxDistance.
bool RayAabb(const Bounds& box, const Vector3& origin, const Vector3& invDir, float maxDistance,
             float& entry);
float SqDistancePointAabb(const Bounds& box, const Vector3& p);

} // namespace Engine::Detail
