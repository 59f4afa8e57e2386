#pragma once
// The physics queries and settings.
//
// Queries see every enabled collider on an active object at its placement of the last sync. A
// sync happens at each fixed step, at the first query of each frame, after a collider is
// enabled, disabled or reshaped, and on SyncTransforms(); a transform moved later in the same
// frame is seen after SyncTransforms() or from the next frame on. Whether a collider has a body
// is read again when a body or collider comes or goes, and when the collider's object gets a new
// parent (not when an object further up does).
//
// Layers are addressed by name through LayerMask (engine/core/GameObject.h); the game defines its
// own at start-up. The layer-collision matrix
// says which layers meet: colliders of two layers that ignore each other make no trigger contacts
// (a contact of theirs ends at the next step). Queries do not read it.
#include "engine/core/Fwd.h"
#include "engine/core/Object.h"
#include "engine/core/Ray.h"
#include "engine/physics/Fwd.h"

#include <limits>
#include <span>

namespace Engine {

// One hit of a ray: where, the surface normal there, how far along the ray, and what was struck.
struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    // The struck collider's transform (throws MissingReferenceException when there is no hit).
    Transform& transform() const;
};

// Whether a query counts trigger colliders: as the global switch says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

namespace Physics {
constexpr int AllLayers = -1;
// Every layer but "Ignore Raycast" (2).
constexpr int DefaultRaycastLayers = ~(1 << 2);
constexpr float Infinity = std::numeric_limits<float>::infinity();

// ---- Queries (rays starting inside a shape do not hit that shape)
// The nearest hit within `maxDistance` on the layers of `layerMask`; false when nothing is struck.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Colliders touching the sphere, written into `results` in the order they were enabled; returns
// how many were written (at most results.size(): the rest are left out).
int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Ref<Collider>> results,
                          int layerMask = AllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// ---- Settings
// The pull on bodies that use gravity: (0, -9.81, 0).
Vector3 gravity();
// The global "queries hit triggers" switch (on at start).
bool queriesHitTriggers();
void queriesHitTriggers(bool value);
// Re-reads every collider's transform now.
void SyncTransforms();
// Colliders taking part now.
int ColliderCount();

// ---- Layer-collision matrix (every pair meets at start; symmetric). Layers are 0..31, others
// throw std::out_of_range.
// Whether the two layers' colliders are kept from meeting.
bool GetIgnoreLayerCollision(int layer1, int layer2);
// Keeps the two layers' colliders from meeting, or lets them meet again.
void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
} // namespace Physics

} // namespace Engine
