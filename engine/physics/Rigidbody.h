#pragma once
// A rigid body marks its object's colliders as moving: trigger contacts need one on either side.
// Bodies here are moved by writing the transform; a kinematic body is one that forces do not move.
#include "engine/core/Component.h"

namespace Engine {

class Rigidbody final : public Component {
    ENGINE_TYPE(Rigidbody, Component)
public:
    bool isKinematic() const { return _isKinematic; }
    void isKinematic(bool value) { _isKinematic = value; }
    bool useGravity() const { return _useGravity; }
    void useGravity(bool value) { _useGravity = value; }
    float mass() const { return _mass; }
    void mass(float value) { _mass = value > 0 ? value : _mass; }

    static void Describe(TypeBuilder<Rigidbody>& type) {
        type.Field("isKinematic", &Rigidbody::_isKinematic)
            .Field("useGravity", &Rigidbody::_useGravity)
            .Field("mass", &Rigidbody::_mass);
    }

private:
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
};

} // namespace Engine
