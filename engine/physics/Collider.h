#pragma once
// A collider gives its object a shape for the physics queries and the trigger contacts.
// It takes part while it is enabled on an active object. Shapes follow the transform: queries
// and contacts see the placement of the last physics sync (see Physics.h).
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/Fwd.h"

namespace Engine {

namespace Detail {
struct WorldShape;
class PhysicsWorld;
} // namespace Detail

class Collider : public Behaviour {
    ENGINE_TYPE(Collider, Behaviour)
public:
    ~Collider() override;

    // ---- Settings
    bool isTrigger() const { return _isTrigger; }
    void isTrigger(bool value);
    // The rigid body on this object or its nearest parent, or null.
    Rigidbody* attachedRigidbody() const;

    // ---- Geometry, from the transform as it is now
    // The point of the shape nearest to `position`; a point inside the shape is returned as is.
    Vector3 ClosestPoint(const Vector3& position) const;
    Bounds bounds() const;
    // This collider alone: the nearest hit within `maxDistance`; a ray starting inside misses.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // ---- Trigger contacts (one side of the pair at least is a trigger, one has a rigid body)
    ContactEvent& OnTriggerEnter() { return _onTriggerEnter; }
    ContactEvent& OnTriggerExit() { return _onTriggerExit; }

    static void Describe(TypeBuilder<Collider>& type) { type.Field("isTrigger", &Collider::_isTrigger); }

    // The world shape; used by the physics world.
    virtual void BuildShape(Detail::WorldShape& out) const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Tells the world that the shape's settings changed.
    void ShapeChanged();

private:
    friend class Detail::PhysicsWorld;
    bool _isTrigger = false;
    int _slot = -1;           // index in the world while enabled
    std::uint64_t _order = 0; // enable order, for deterministic results
    ContactEvent _onTriggerEnter;
    ContactEvent _onTriggerExit;
};

} // namespace Engine
