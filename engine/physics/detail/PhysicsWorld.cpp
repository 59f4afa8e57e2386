/*
 * Keeps the registered bodies and colliders, answers queries on them and raises trigger events
 * once per fixed step. Registration changes only set _dirty; Sync later turns the colliders into
 * entries and boxes that share one index, which the tree and the sweep also use. Queries sync when
 * stale and then walk the tree. Step moves the bodies, syncs, finds the touching pairs and
 * compares them with those of the last step to raise exits and enters. An order number given at
 * registration settles ties and identifies pairs.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Engine::Detail {

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._slot >= 0) return;
    collider._slot = static_cast<int>(_colliders.size());
    // Order numbers are not reused, so a collider that is removed and added again counts as a new
    // one, and its contacts get new keys.
    collider._order = _nextOrder++;
    _colliders.push_back(&collider);
    _dirty = true;
    Hook();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    const int slot = collider._slot;
    // The last collider fills the gap, which keeps removal constant in time. If the removed one is
    // itself the last, it is written over itself, so its slot must be set to -1 only afterwards.
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
    collider._slot = -1;
    // Until the next sync the entries still hold this collider's pointer; the flag forces them to
    // be rebuilt before a query or step reads them.
    _dirty = true;
    UnhookWhenEmpty();
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    _dirty = true; // the colliders below it now have a body
    Hook();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    _dirty = true;
    UnhookWhenEmpty();
}

void PhysicsWorld::Hook() {
    Runtime* current = Runtime::TryCurrent();
    // Already hooked to this engine, or no engine runs yet; in the latter case a later Add tries
    // again.
    if (!current || current == _runtime) return;
    _runtime = current;
    _hook = current->AddPhaseHook(FramePhase::FixedUpdate, [this] { Step(); });
}

// The last body or collider went (a test's engine shutting down, or a scene unloaded): let go of
// the engine and forget the contacts, nobody is left to hear them.
void PhysicsWorld::UnhookWhenEmpty() {
    if (!_bodies.empty() || !_colliders.empty()) return;
    // The stored engine is used only if it is still the current one; otherwise the pointer is
    // dropped without being followed.
    if (_runtime && _runtime == Runtime::TryCurrent())
        _runtime->RemovePhaseHook(FramePhase::FixedUpdate, _hook);
    _runtime = nullptr;
    _contacts.clear();
    _exits.clear();
    _enters.clear();
    _entries.clear();
    _boxes.clear();
    _sweep.clear();
    _bvh.Build(_boxes);
    _treeStale = false;
}

// The shape stays at its default here; Sync fills it right after.
PhysicsWorld::Entry PhysicsWorld::MakeEntry(Collider& c) const {
    const int layer = c.gameObject().layer();
    return {&c,
            {},
            layer,
            1 << layer,
            c.isTrigger(),
            c.attachedRigidbody() != nullptr,
            c._order,
            c.transform().parent()};
}

void PhysicsWorld::Sync() {
    if (_dirty || _entries.size() != _colliders.size()) {
        _entries.clear();
        for (Collider* c : _colliders)
            _entries.push_back(MakeEntry(*c));
        // The sweep order holds entry indexes, which now may mean other colliders, so it has to
        // start afresh.
        _sweep.clear();
    }
    _boxes.resize(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        Collider& c = *e.collider;
        // A new parent can put the collider under another body or none, so the whole entry is read
        // again.
        if (c.transform().parent() != e.parent) e = MakeEntry(c);
        e.layer = c.gameObject().layer();
        e.layerBit = 1 << e.layer;
        c.BuildShape(e.shape);
        _boxes[i] = e.shape.Aabb();
    }
    _treeStale = true;
    _dirty = false;
    Runtime* rt = Runtime::TryCurrent();
    // With no engine there is no frame to compare, and SyncIfStale then syncs on every query.
    _syncedFrame = rt ? rt->FrameCount() : -1;
}

const Bvh& PhysicsWorld::Tree() {
    if (_treeStale) _bvh.Build(_boxes);
    _treeStale = false;
    return _bvh;
}

void PhysicsWorld::SyncIfStale() {
    Runtime* rt = Runtime::TryCurrent();
    // A second query in the same frame reuses the shapes of the last sync unless _dirty was set in
    // between.
    if (_dirty || !rt || rt->FrameCount() != _syncedFrame) Sync();
}

bool PhysicsWorld::Accepts(const Entry& e, int layerMask, QueryTriggerInteraction triggers) const {
    if (!(e.layerBit & layerMask)) return false;
    if (!e.trigger) return true;
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) {
    SyncIfStale();
    // Written as a negation so that a NaN distance is refused too.
    if (glm::dot(ray.direction, ray.direction) < 0.5f || !(maxDistance >= 0)) return false;
    int best = -1;
    Vector3 bestNormal(0);
    float bestDistance = maxDistance;
    // The visitor returns the new limit, so each hit shortens the ray and the tree skips the boxes
    // beyond it.
    Tree().QueryRay(ray, maxDistance, [&](int i, float limit) {
        const Entry& e = _entries[i];
        float distance = 0;
        Vector3 normal;
        if (!Accepts(e, layerMask, triggers) || !RayHit(e.shape, ray, limit, distance, normal)) return limit;
        // At equal distance the collider with the lower order wins, so the result doesn't depend
        // on how the tree was split.
        if (best >= 0 && distance == bestDistance && e.order > _entries[best].order) return limit;
        best = i;
        bestNormal = normal;
        bestDistance = distance;
        return distance;
    });
    if (best < 0) return false;
    if (hit) {
        hit->distance = bestDistance;
        hit->point = ray.GetPoint(bestDistance);
        hit->normal = bestNormal;
        hit->collider = Ref<Collider>(_entries[best].collider);
    }
    return true;
}

int PhysicsWorld::Overlap(const Vector3& center, float radius, std::span<Ref<Collider>> results,
                          int layerMask, QueryTriggerInteraction triggers) {
    SyncIfStale();
    _scratch.clear();
    const WorldShape probe = MakeSphere(center, radius);
    Tree().QuerySphere(center, radius, [&](int i) {
        const Entry& e = _entries[i];
        if (Accepts(e, layerMask, triggers) && Overlaps(probe, e.shape)) _scratch.push_back(i);
    });
    // The tree visits items in no useful order. Sorting makes results repeatable and, when the
    // span is too short, keeps the lowest orders: five found with room for three gives three.
    std::sort(_scratch.begin(), _scratch.end(),
              [&](int a, int b) { return _entries[a].order < _entries[b].order; });
    const std::size_t written = std::min(_scratch.size(), results.size());
    for (std::size_t i = 0; i < written; ++i)
        results[i] = Ref<Collider>(_entries[_scratch[i]].collider);
    return static_cast<int>(written);
}

void PhysicsWorld::FindContacts() {
    _found.clear();
    const std::size_t count = _entries.size();
    if (count < 2) return;
    // Sweep along the axis where the boxes spread most; the order of the last step is nearly
    // right for this one, so an insertion sort brings it up to date in about one pass.
    Bounds spread{_boxes[0].center(), _boxes[0].center()};
    for (const Bounds& b : _boxes) {
        spread.min = glm::min(spread.min, b.center());
        spread.max = glm::max(spread.max, b.center());
    }
    const Vector3 size = spread.size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    // Another count or axis makes the old order useless, so it restarts from the identity.
    if (_sweep.size() != count || axis != _sweepAxis) {
        _sweep.resize(count);
        std::iota(_sweep.begin(), _sweep.end(), 0);
        _sweepAxis = axis;
    }
    const auto low = [&](int i) { return _boxes[static_cast<std::size_t>(i)].min[axis]; };
    for (std::size_t k = 1; k < count; ++k)
        for (std::size_t m = k; m > 0 && low(_sweep[m - 1]) > low(_sweep[m]); --m)
            std::swap(_sweep[m - 1], _sweep[m]);
    for (std::size_t k = 0; k < count; ++k) {
        const int i = _sweep[k];
        const Bounds& box = _boxes[static_cast<std::size_t>(i)];
        const Entry& s = _entries[static_cast<std::size_t>(i)];
        for (std::size_t m = k + 1; m < count; ++m) {
            const int j = _sweep[m];
            // The sweep is sorted by low end, so every later box starts beyond this one as well.
            // For a box spanning 0 to 2, a neighbour starting at 1 is tested and one starting at
            // 2.5 ends the loop.
            if (low(j) > box.max[axis]) break;
            const Entry& o = _entries[static_cast<std::size_t>(j)];
            // A pair counts only if at least one side is a trigger and at least one has a body.
            // The cheap checks come first and the exact overlap last.
            if ((!s.trigger && !o.trigger) || (!s.body && !o.body)) continue;
            if (!AabbOverlap(box, _boxes[static_cast<std::size_t>(j)]) || IgnoresLayers(s.layer, o.layer) ||
                !Overlaps(s.shape, o.shape))
                continue;
            // The sweep may meet a pair from either side; putting the lower order first gives it
            // the same key at each step.
            const Entry& lo = s.order < o.order ? s : o;
            const Entry& hi = s.order < o.order ? o : s;
            _found.push_back({{lo.order, hi.order}, Ref<Collider>(lo.collider), Ref<Collider>(hi.collider)});
        }
    }
    std::sort(_found.begin(), _found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

// Walks both lists once, which works only because they are sorted by key. With (1,2), (1,5), (3,4)
// in from and (1,2), (3,4) in in, only (1,5) goes to out.
void PhysicsWorld::Missing(const std::vector<Contact>& from, const std::vector<Contact>& in,
                           std::vector<Contact>& out) {
    auto other = in.begin();
    for (const Contact& c : from) {
        while (other != in.end() && other->key < c.key)
            ++other;
        if (other == in.end() || other->key != c.key) out.push_back(c);
    }
}

namespace {
// Layers index a 32-row table and shift a 32-bit word; a value outside 0..31 would be undefined
// behaviour in both.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("physics layer " + std::to_string(layer) + " is outside 0..31");
}
} // namespace

bool PhysicsWorld::IgnoresLayers(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return (_ignored[layer1] >> layer2) & 1u;
}

void PhysicsWorld::IgnoreLayers(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    const auto set = [ignore](std::uint32_t& row, int bit) {
        row = ignore ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(_ignored[layer1], layer2);
    set(_ignored[layer2], layer1);
}

void PhysicsWorld::Step() {
    const float seconds = Time::fixedDeltaTime();
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        _bodies[i]->Integrate(seconds);
    // Not SyncIfStale: the bodies have just moved, so shapes synced earlier in this frame are out
    // of date.
    Sync();
    FindContacts();
    _exits.clear();
    _enters.clear();
    // One comparison run both ways: pairs only in the old list have ended, pairs only in the new
    // one have begun.
    Missing(_contacts, _found, _exits);
    Missing(_found, _contacts, _enters);
    // The new contacts are in place before the first handler runs. _found receives the old list
    // and is emptied, keeping its memory for the next step.
    _contacts.swap(_found);
    _found.clear();
    // A side hears an exit while it is still enabled and its partner still exists.
    for (const Contact& c : _exits) {
        if (c.a && c.b && c.a->isActiveAndEnabled()) c.a->_onTriggerExit.Raise(*c.b);
        // The Refs are tested again because the handler just raised may have destroyed either
        // collider.
        if (c.a && c.b && c.b->isActiveAndEnabled()) c.b->_onTriggerExit.Raise(*c.a);
    }
    // Enters come after all the exits.
    for (const Contact& c : _enters) {
        if (c.a && c.b) c.a->_onTriggerEnter.Raise(*c.b);
        if (c.a && c.b) c.b->_onTriggerEnter.Raise(*c.a);
    }
    _exits.clear();
    _enters.clear();
}

} // namespace Engine::Detail
