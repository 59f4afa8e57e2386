/*
 * Offers the physics queries and settings as free functions, each passing its work to the single
 * PhysicsWorld instance. Apart from gravity, which is a constant, the settings live in that
 * instance, so a change is seen by every later caller.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

using Detail::PhysicsWorld;

Transform& RaycastHit::transform() const {
    // Goes through the Ref, so a hit that was never filled in throws here.
    return collider->transform();
}

namespace Physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().Raycast(ray, maxDistance, layerMask, triggers, &hit);
}

bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The null hit asks only whether something is struck, with no details to write back.
    return PhysicsWorld::Instance().Raycast(ray, maxDistance, layerMask, triggers, nullptr);
}

int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Ref<Collider>> results,
                          int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Instance().Overlap(center, radius, results, layerMask, triggers);
}

Vector3 gravity() {
    // Rigidbody::Integrate reads this on each step of a body that uses gravity.
    return {0, -9.81f, 0};
}
bool queriesHitTriggers() {
    return PhysicsWorld::Instance().queriesHitTriggers;
}
void queriesHitTriggers(bool value) {
    PhysicsWorld::Instance().queriesHitTriggers = value;
}
void SyncTransforms() {
    PhysicsWorld::Instance().Sync();
}
int ColliderCount() {
    return PhysicsWorld::Instance().Count();
}

bool GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Instance().IgnoresLayers(layer1, layer2);
}
void IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Instance().IgnoreLayers(layer1, layer2, ignore);
}

} // namespace Physics

} // namespace Engine
