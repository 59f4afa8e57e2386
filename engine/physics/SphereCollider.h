#pragma once
// A sphere centred at `center` in the object's space; the radius grows with the largest scale axis.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)
public:
    Vector3 center() const { return _center; }
    void center(const Vector3& value);
    float radius() const { return _radius; }
    void radius(float value);

    void BuildShape(Detail::WorldShape& out) const override;
    static void Describe(TypeBuilder<SphereCollider>& type) {
        type.Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
    }

private:
    Vector3 _center{0};
    float _radius = 0.5f;
};

} // namespace Engine
