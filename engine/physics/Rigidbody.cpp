/*
 * Gathers pushes on a body and turns them into motion once per fixed step. Force and Acceleration
 * collect in the pending sums until Integrate spends them, while Impulse and VelocityChange alter
 * the velocities at once. Explosions reduce to a force at a point, which in turn splits into a
 * plain force and a torque.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <utility>

namespace Engine {

using Detail::PhysicsWorld;

// A body joins the world for its whole lifetime, active or not, which is why Integrate checks the
// object's state itself.
Rigidbody::Rigidbody() {
    PhysicsWorld::Instance().Add(*this);
}
Rigidbody::~Rigidbody() {
    PhysicsWorld::Instance().Remove(*this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
    case ForceMode::Force:
        // Stored as acceleration, so the mass counts at the time of the push: a force of 10 on
        // mass 2 adds 5, which a step of 0.02 s turns into 0.1 of velocity.
        _pendingAcceleration += force / _mass;
        break;
    case ForceMode::Acceleration:
        _pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        _velocity += force / _mass;
        break;
    case ForceMode::VelocityChange:
        _velocity += force;
        break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
    case ForceMode::Force:
        _pendingAngularAcceleration += InverseInertia(torque);
        break;
    case ForceMode::Acceleration:
        _pendingAngularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        _angularVelocity += InverseInertia(torque);
        break;
    case ForceMode::VelocityChange:
        _angularVelocity += torque;
        break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(glm::cross(position - transform().position(), force), mode);
}

Vector3 Rigidbody::inertiaTensor() const {
    // One axis at 0 or below discards the whole tensor, not just that axis.
    const bool set = _inertiaTensor.x > 0 && _inertiaTensor.y > 0 && _inertiaTensor.z > 0;
    return set ? _inertiaTensor : Vector3(0.1f * _mass); // 2/5 · m · 0.5²
}

Vector3 Rigidbody::InverseInertia(const Vector3& v) const {
    const Quaternion turn = transform().rotation();
    // The tensor holds moments about the body's own axes, so the vector is turned into them,
    // divided per axis, and turned back to world space.
    return turn * ((glm::inverse(turn) * v) / inertiaTensor());
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (_isKinematic) return;
    const Vector3 nearest = NearestPoint(explosionPosition);
    const float distance = glm::distance(nearest, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // With radius 10 and distance 4 the share is 0.6. The radius test also keeps a zero radius out
    // of the division.
    const float share = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    const Vector3 away = transform().position() - (explosionPosition - Vector3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    const Vector3 direction = length > 0 ? away / length : Vectors::Up();
    AddForceAtPosition(direction * (explosionForce * share), nearest, mode);
}

Vector3 Rigidbody::NearestPoint(const Vector3& to) const {
    Vector3 nearest = transform().position();
    bool found = false;
    for (const Collider* c : GetComponentsInChildren<Collider>()) {
        // Colliders under a nested body belong to that body and are left out, as are disabled
        // ones.
        if (!c->enabled() || c->attachedRigidbody() != this) continue;
        const Vector3 p = c->ClosestPoint(to);
        // The first collider found replaces the position even when it lies farther away; the
        // position counts only when there are no colliders.
        if (!found || glm::distance(p, to) < glm::distance(nearest, to)) nearest = p;
        found = true;
    }
    return nearest;
}

void Rigidbody::Integrate(float seconds) {
    // Both sums are emptied before the early return, so pushes on an inactive body do not pile up
    // and burst out once it is active again.
    const Vector3 pushed = std::exchange(_pendingAcceleration, Vector3(0));
    const Vector3 spun = std::exchange(_pendingAngularAcceleration, Vector3(0));
    if (_isKinematic || !gameObject().activeInHierarchy()) return;
    // Velocity is updated before the move, so this step's pushes already shift the object.
    _velocity += (pushed + (_useGravity ? Physics::gravity() : Vector3(0))) * seconds;
    transform().Translate(_velocity * seconds);
    _angularVelocity += spun * seconds;
    const float speed = glm::length(_angularVelocity);
    // A body at rest has no axis to turn about, and dividing by its speed would give NaN. The new
    // turn multiplies from the left because the angular velocity is about world axes.
    if (speed > 0)
        transform().rotation(glm::angleAxis(speed * seconds, _angularVelocity / speed) *
                             transform().rotation());
}

} // namespace Engine
