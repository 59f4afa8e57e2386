#pragma once
// A rigid body marks its object's colliders as moving: trigger contacts need one on either side.
//
// A kinematic body is moved only by writing its transform; forces and gravity leave it alone. A
// dynamic body (not kinematic, on an active object) is moved by each fixed step, before the
// step's trigger contacts: its velocity takes gravity (when useGravity) and the forces pushed
// since the last step, then the object moves by velocity × step; likewise its angular velocity
// takes the torques pushed since the last step and the object turns by angular velocity × step
// about its position. Bodies do not collide: they pass through colliders.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

namespace Detail {
class PhysicsWorld;
}

// How a push changes a body's velocity: Force (divided by the mass) and Acceleration act over the
// next fixed step; Impulse (divided by the mass) and VelocityChange at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody final : public Component {
    ENGINE_TYPE(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    // ---- Settings
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value) { _isKinematic = value; }
    bool useGravity() const { return _useGravity; }
    void useGravity(bool value) { _useGravity = value; }
    float mass() const { return _mass; }
    void mass(float value) { _mass = value > 0 ? value : _mass; } // a mass of 0 or less is refused
    // World units per second.
    Vector3 velocity() const { return _velocity; }
    void velocity(const Vector3& value) { _velocity = value; }
    // Radians per second about world axes through the body's position.
    Vector3 angularVelocity() const { return _angularVelocity; }
    void angularVelocity(const Vector3& value) { _angularVelocity = value; }
    // The moments of inertia about the body's own axes: a torque τ turns it by I⁻¹·τ. Unset (or set
    // to anything not above 0 on every axis) it is that of a solid ball of the body's mass, 1 across.
    Vector3 inertiaTensor() const;
    void inertiaTensor(const Vector3& value) { _inertiaTensor = value; }

    // ---- Pushes (a kinematic body ignores them)
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A turning push about world axes; Force and Impulse go through the inertia, Acceleration and
    // VelocityChange do not.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push at a world point: the force, and the torque of its lever arm from the body's position.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push of explosionForce away from the blast, fading linearly to nothing at explosionRadius
    // (measured to the nearest point of the body's enabled colliders, or to its position when it
    // has none); a body farther away is not pushed, and a radius of 0 or less pushes at full force
    // at any distance.
    // The push points from the blast, lowered by upwardsModifier, to the body's position (straight
    // up when they meet), so a positive modifier lifts what it throws. It acts at that nearest
    // point: a blast off the body's centre line also sets it spinning.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    static void Describe(TypeBuilder<Rigidbody>& type) {
        type.Field("isKinematic", &Rigidbody::_isKinematic)
            .Field("useGravity", &Rigidbody::_useGravity)
            .Field("mass", &Rigidbody::_mass)
            .Field("inertiaTensor", &Rigidbody::_inertiaTensor);
    }

private:
    friend class Detail::PhysicsWorld;
    // One fixed step of `seconds`: moves a dynamic body, and forgets the pushes in any case.
    void Integrate(float seconds);
    Vector3 NearestPoint(const Vector3& to) const;
    // I⁻¹·v with the body's axes as they are turned now.
    Vector3 InverseInertia(const Vector3& v) const;

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    Vector3 _velocity{0};
    Vector3 _pendingAcceleration{0}; // pushed since the last step, applied over the next one
    Vector3 _angularVelocity{0};
    Vector3 _pendingAngularAcceleration{0};
    Vector3 _inertiaTensor{0}; // unset: the solid ball
};

} // namespace Engine
