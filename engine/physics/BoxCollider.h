#pragma once
// A box centred at `center` in the object's space, `size` across, turned and scaled with it.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)
public:
    Vector3 center() const { return _center; }
    void center(const Vector3& value);
    Vector3 size() const { return _size; }
    void size(const Vector3& value);

    void BuildShape(Detail::WorldShape& out) const override;
    static void Describe(TypeBuilder<BoxCollider>& type) {
        type.Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
    }

private:
    Vector3 _center{0};
    Vector3 _size{1};
};

} // namespace Engine
