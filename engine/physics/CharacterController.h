#pragma once
// The body of a walking character: an upright capsule (along the object's y axis) with the
// character's centre, radius and height, never shorter than its diameter. It meets queries and
// trigger contacts like any collider; the character's code moves it by writing the transform.
#include "engine/physics/Collider.h"

namespace Engine {

class CharacterController final : public Collider {
    ENGINE_TYPE(CharacterController, Collider)
public:
    Vector3 center() const { return _center; }
    void center(const Vector3& value);
    float radius() const { return _radius; }
    void radius(float value);
    float height() const { return _height; }
    void height(float value);

    void BuildShape(Detail::WorldShape& out) const override;
    static void Describe(TypeBuilder<CharacterController>& type) {
        type.Field("center", &CharacterController::_center)
            .Field("radius", &CharacterController::_radius)
            .Field("height", &CharacterController::_height);
    }

private:
    Vector3 _center{0};
    float _radius = 0.5f;
    float _height = 2.0f;
};

} // namespace Engine
