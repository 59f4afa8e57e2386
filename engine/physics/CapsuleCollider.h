#pragma once
// A capsule along one local axis (direction 0 = x, 1 = y, 2 = z): `height` from tip to tip,
// never shorter than its diameter.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)
public:
    Vector3 center() const { return _center; }
    void center(const Vector3& value);
    float radius() const { return _radius; }
    void radius(float value);
    float height() const { return _height; }
    void height(float value);
    int direction() const { return _direction; }
    void direction(int axis); // throws std::out_of_range outside 0..2

    void BuildShape(Detail::WorldShape& out) const override;
    static void Describe(TypeBuilder<CapsuleCollider>& type) {
        type.Field("center", &CapsuleCollider::_center)
            .Field("radius", &CapsuleCollider::_radius)
            .Field("height", &CapsuleCollider::_height)
            .Field("direction", &CapsuleCollider::_direction);
    }

private:
    Vector3 _center{0};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Engine
