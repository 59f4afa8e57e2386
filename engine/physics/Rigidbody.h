#pragma once
// A rigid body marks its object's colliders as moving: trigger contacts need one on either side.
//
// A kinematic body is moved only by writing its transform; forces and gravity leave it alone. A
// dynamic body (not kinematic, on an active object) is moved by each fixed step, before the
// step's trigger contacts: its velocity takes gravity (when useGravity) and the forces pushed
// since the last step, then the object moves by velocity × step. Bodies do not collide: they pass
// through colliders, and they do not turn.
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

    // ---- Pushes (a kinematic body ignores them)
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push of explosionForce away from the blast, fading linearly to nothing at explosionRadius
    // (measured to the nearest point of the body's enabled colliders, or to its position when it
    // has none); a body farther away is not pushed, and a radius of 0 or less pushes at full force
    // at any distance.
    // The push points from the blast, lowered by upwardsModifier, to the body's position (straight
    // up when they meet), so a positive modifier lifts what it throws.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    static void Describe(TypeBuilder<Rigidbody>& type) {
        type.Field("isKinematic", &Rigidbody::_isKinematic)
            .Field("useGravity", &Rigidbody::_useGravity)
            .Field("mass", &Rigidbody::_mass);
    }

private:
    friend class Detail::PhysicsWorld;
    // One fixed step of `seconds`: moves a dynamic body, and forgets the pushes in any case.
    void Integrate(float seconds);
    Vector3 NearestPoint(const Vector3& to) const;

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    Vector3 _velocity{0};
    Vector3 _pendingAcceleration{0}; // pushed since the last step, applied over the next one
};

} // namespace Engine
