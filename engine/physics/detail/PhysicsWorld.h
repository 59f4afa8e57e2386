#pragma once
// The one physics world of the process: the rigid bodies, the enabled colliders, their shapes as
// of the last sync, the tree over them, the layer-collision matrix and the trigger contacts. It
// hooks itself into the running engine's fixed step while it holds bodies or colliders.
// A sync refreshes every shape in place; what else an entry keeps (its trigger flag, whether a
// body carries it) is read again when the set of colliders or bodies changes, or when the
// collider's object has a new parent. The contacts of a step come from a sweep over the boxes
// along their widest axis; the tree is built only for the queries, on the first after a sync.
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/Bvh.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Engine::Detail {

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void MarkDirty() { _dirty = true; }
    void Sync();
    // One fixed step: move the dynamic bodies, sync, then trigger exits and enters.
    void Step();

    // Layers 0..31; others throw std::out_of_range.
    bool IgnoresLayers(int layer1, int layer2) const;
    void IgnoreLayers(int layer1, int layer2, bool ignore);

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                 RaycastHit* hit);
    int Overlap(const Vector3& center, float radius, std::span<Ref<Collider>> results, int layerMask,
                QueryTriggerInteraction triggers);
    int Count() const { return static_cast<int>(_colliders.size()); }

    bool queriesHitTriggers = true;

private:
    struct Entry {
        Collider* collider;
        WorldShape shape;
        int layer;
        int layerBit;
        bool trigger;
        bool body;
        std::uint64_t order;
        const Transform* parent; // the collider object's parent when `body` was read
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        PairKey key; // the enable orders of the two sides, the lower first
        Ref<Collider> a, b;
    };

    void SyncIfStale();
    // The query tree over the boxes of the last sync.
    const Bvh& Tree();
    Entry MakeEntry(Collider& collider) const;
    bool Accepts(const Entry& e, int layerMask, QueryTriggerInteraction triggers) const;
    // The touching pairs of this step into _found, ordered by key.
    void FindContacts();
    // The pairs of `from` that `in` lacks, appended to `out`; both lists ordered by key.
    static void Missing(const std::vector<Contact>& from, const std::vector<Contact>& in,
                        std::vector<Contact>& out);
    void Hook();
    void UnhookWhenEmpty();

    std::vector<Rigidbody*> _bodies;   // every body in existence, in creation order
    std::vector<Collider*> _colliders; // enabled colliders; a collider's slot is its index
    std::vector<Entry> _entries;       // their shapes at the last sync, same order
    std::vector<Bounds> _boxes;
    Bvh _bvh;
    bool _treeStale = true;
    std::vector<int> _sweep; // entry indexes by their box's low end on _sweepAxis, kept between steps
    int _sweepAxis = -1;
    bool _dirty = true;
    std::int64_t _syncedFrame = -1;
    std::uint64_t _nextOrder = 1;
    // The pairs touching at the last step, ordered by key; the other lists are its working room,
    // kept between steps so that a step allocates nothing once they have grown.
    std::vector<Contact> _contacts, _found, _exits, _enters;
    std::vector<int> _scratch;
    std::array<std::uint32_t, 32> _ignored{}; // bit j of row i: layers i and j do not meet
    Runtime* _runtime = nullptr;
    Listeners::Id _hook = 0;
};

} // namespace Engine::Detail
