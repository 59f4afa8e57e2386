/*
 * Turns collider settings and the object's placement into world-space shapes, and keeps the
 * physics world informed of which colliders take part. Enabling adds a collider to the world,
 * disabling or destroying removes it, and the setters mark the world dirty. Each concrete class
 * supplies BuildShape, and the geometry calls build a fresh shape through it, so they answer from
 * the transform as it is now and not from the last sync.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

using Detail::PhysicsWorld;

// Removal happens here as well as in OnDisable, so Remove can meet a collider that has already
// left the world or never joined it. By this point the derived part is gone, so BuildShape can no
// longer be called on it.
Collider::~Collider() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}
void Collider::ShapeChanged() {
    PhysicsWorld::Instance().MarkDirty();
}

void Collider::isTrigger(bool value) {
    _isTrigger = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    Detail::WorldShape shape;
    BuildShape(shape);
    return Detail::ClosestPoint(shape, position);
}

Bounds Collider::bounds() const {
    Detail::WorldShape shape;
    BuildShape(shape);
    return shape.Aabb();
}

// Fills `hit` only on success; a miss leaves the caller's value untouched.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Detail::WorldShape shape;
    BuildShape(shape);
    float distance = 0;
    Vector3 normal;
    if (!Detail::RayHit(shape, ray, maxDistance, distance, normal)) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    return true;
}

// ---------------------------------------------------------------- shapes

namespace {
// A sync builds every shape every step: the world placement comes from one walk up the parents.
glm::mat3 Axes(const Pose& pose) {
    // The cast expects a unit quaternion, hence the normalising. The columns of the result are the
    // object's local axes in world space.
    return glm::mat3_cast(glm::normalize(pose.rotation));
}

// A capsule along the local axis `along` (0 = x, 1 = y, 2 = z), scaled and turned with its object.
Detail::WorldShape Capsule(const Transform& t, const Vector3& center, float radius, float height, int along) {
    const Pose pose = t.WorldPose();
    const Vector3 s = glm::abs(pose.scale);
    // The thickness follows the larger scale of the two axes across the capsule; the modulo picks
    // them, so along = 1 reads z and x.
    const float r = std::abs(radius) * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    // Half the distance between the centres of the end caps. With radius 0.5, height 2 and scale
    // (1, 2, 1) along y, r is 0.5 and this is 2 * 2 * 0.5 - 0.5 = 1.5, giving 4 from tip to tip. A
    // height below the diameter clamps to 0, which leaves a ball.
    const float halfCore = std::max(0.0f, std::abs(height) * s[along] * 0.5f - r);
    const Vector3 axis = Axes(pose)[along];
    const Vector3 c = pose.Point(center);
    return Detail::MakeCapsule(c - axis * halfCore, c + axis * halfCore, r);
}
} // namespace

void BoxCollider::center(const Vector3& value) {
    _center = value;
    ShapeChanged();
}
void BoxCollider::size(const Vector3& value) {
    _size = value;
    ShapeChanged();
}
void BoxCollider::BuildShape(Detail::WorldShape& out) const {
    const Pose pose = transform().WorldPose();
    // MakeBox gets half extents, made positive so that a negative size or a mirrored scale still
    // gives a proper box.
    out = Detail::MakeBox(pose.Point(_center), Axes(pose), glm::abs(_size) * 0.5f * glm::abs(pose.scale));
}

void SphereCollider::center(const Vector3& value) {
    _center = value;
    ShapeChanged();
}
void SphereCollider::radius(float value) {
    _radius = value;
    ShapeChanged();
}
void SphereCollider::BuildShape(Detail::WorldShape& out) const {
    const Pose pose = transform().WorldPose();
    const Vector3 s = glm::abs(pose.scale);
    out = Detail::MakeSphere(pose.Point(_center), std::abs(_radius) * std::max({s.x, s.y, s.z}));
}

void CapsuleCollider::center(const Vector3& value) {
    _center = value;
    ShapeChanged();
}
void CapsuleCollider::radius(float value) {
    _radius = value;
    ShapeChanged();
}
void CapsuleCollider::height(float value) {
    _height = value;
    ShapeChanged();
}
void CapsuleCollider::direction(int axis) {
    if (axis < 0 || axis > 2) throw std::out_of_range("CapsuleCollider direction must be 0, 1 or 2");
    _direction = axis;
    ShapeChanged();
}
void CapsuleCollider::BuildShape(Detail::WorldShape& out) const {
    // Describe exposes the field directly, past the setter's range check, so the axis is clamped
    // before it indexes the scale and the axes: a stored 5 acts as 2.
    out = Capsule(transform(), _center, _radius, _height, std::clamp(_direction, 0, 2));
}

void CharacterController::center(const Vector3& value) {
    _center = value;
    ShapeChanged();
}
void CharacterController::radius(float value) {
    _radius = value;
    ShapeChanged();
}
void CharacterController::height(float value) {
    _height = value;
    ShapeChanged();
}
void CharacterController::BuildShape(Detail::WorldShape& out) const {
    out = Capsule(transform(), _center, _radius, _height, 1);
}

ENGINE_REGISTER(Collider);
ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);
ENGINE_REGISTER(CharacterController);
ENGINE_REGISTER(Rigidbody);

} // namespace Engine
