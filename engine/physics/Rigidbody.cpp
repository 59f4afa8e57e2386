#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <utility>

namespace Engine {

using Detail::PhysicsWorld;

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

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (_isKinematic) return;
    const float distance = glm::distance(NearestPoint(explosionPosition), explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    const float share = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    const Vector3 away = transform().position() - (explosionPosition - Vector3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    const Vector3 direction = length > 0 ? away / length : Vectors::Up();
    AddForce(direction * (explosionForce * share), mode);
}

Vector3 Rigidbody::NearestPoint(const Vector3& to) const {
    Vector3 nearest = transform().position();
    bool found = false;
    for (const Collider* c : GetComponentsInChildren<Collider>()) {
        if (!c->enabled() || c->attachedRigidbody() != this) continue;
        const Vector3 p = c->ClosestPoint(to);
        if (!found || glm::distance(p, to) < glm::distance(nearest, to)) nearest = p;
        found = true;
    }
    return nearest;
}

void Rigidbody::Integrate(float seconds) {
    const Vector3 pushed = std::exchange(_pendingAcceleration, Vector3(0));
    if (_isKinematic || !gameObject().activeInHierarchy()) return;
    _velocity += (pushed + (_useGravity ? Physics::gravity() : Vector3(0))) * seconds;
    transform().Translate(_velocity * seconds);
}

} // namespace Engine
