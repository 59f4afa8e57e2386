#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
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
    collider._order = _nextOrder++;
    _colliders.push_back(&collider);
    _dirty = true;
    Hook();
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._slot < 0) return;
    const int slot = collider._slot;
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
    collider._slot = -1;
    _dirty = true;
    UnhookWhenEmpty();
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    Hook();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    UnhookWhenEmpty();
}

void PhysicsWorld::Hook() {
    Runtime* current = Runtime::TryCurrent();
    if (!current || current == _runtime) return;
    _runtime = current;
    _hook = current->AddPhaseHook(FramePhase::FixedUpdate, [this] { Step(); });
}

// The last body or collider went (a test's engine shutting down, or a scene unloaded): let go of
// the engine and forget the contacts, nobody is left to hear them.
void PhysicsWorld::UnhookWhenEmpty() {
    if (!_bodies.empty() || !_colliders.empty()) return;
    if (_runtime && _runtime == Runtime::TryCurrent())
        _runtime->RemovePhaseHook(FramePhase::FixedUpdate, _hook);
    _runtime = nullptr;
    _contacts.clear();
    _exits.clear();
    _enters.clear();
    _entries.clear();
    _boxes.clear();
    _bvh.Build(_boxes);
}

void PhysicsWorld::Sync() {
    _entries.clear();
    _boxes.clear();
    for (Collider* c : _colliders) {
        const int layer = c->gameObject().layer();
        Entry e{c, {}, layer, 1 << layer, c->isTrigger(), c->attachedRigidbody() != nullptr, c->_order};
        c->BuildShape(e.shape);
        _boxes.push_back(e.shape.Aabb());
        _entries.push_back(e);
    }
    _bvh.Build(_boxes);
    _dirty = false;
    Runtime* rt = Runtime::TryCurrent();
    _syncedFrame = rt ? rt->FrameCount() : -1;
}

void PhysicsWorld::SyncIfStale() {
    Runtime* rt = Runtime::TryCurrent();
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
    if (glm::dot(ray.direction, ray.direction) < 0.5f || !(maxDistance >= 0)) return false;
    int best = -1;
    Vector3 bestNormal(0);
    float bestDistance = maxDistance;
    _bvh.QueryRay(ray, maxDistance, [&](int i, float limit) {
        const Entry& e = _entries[i];
        float distance = 0;
        Vector3 normal;
        if (!Accepts(e, layerMask, triggers) || !RayHit(e.shape, ray, limit, distance, normal)) return limit;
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
    _bvh.QuerySphere(center, radius, [&](int i) {
        const Entry& e = _entries[i];
        if (Accepts(e, layerMask, triggers) && Overlaps(probe, e.shape)) _scratch.push_back(i);
    });
    std::sort(_scratch.begin(), _scratch.end(),
              [&](int a, int b) { return _entries[a].order < _entries[b].order; });
    const std::size_t written = std::min(_scratch.size(), results.size());
    for (std::size_t i = 0; i < written; ++i)
        results[i] = Ref<Collider>(_entries[_scratch[i]].collider);
    return static_cast<int>(written);
}

void PhysicsWorld::FindContacts() {
    _found.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& t = _entries[i];
        if (!t.trigger) continue;
        _bvh.QueryBox(_boxes[i], [&](int j) {
            const Entry& o = _entries[j];
            if (static_cast<std::size_t>(j) == i || (!t.body && !o.body)) return;
            if (o.trigger && static_cast<std::size_t>(j) < i) return; // found from o's side already
            if (IgnoresLayers(t.layer, o.layer) || !Overlaps(t.shape, o.shape)) return;
            const bool first = t.order < o.order;
            const Entry& lo = first ? t : o;
            const Entry& hi = first ? o : t;
            _found.push_back({{lo.order, hi.order}, Ref<Collider>(lo.collider), Ref<Collider>(hi.collider)});
        });
    }
    std::sort(_found.begin(), _found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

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
    Sync();
    FindContacts();
    _exits.clear();
    _enters.clear();
    Missing(_contacts, _found, _exits);
    Missing(_found, _contacts, _enters);
    _contacts.swap(_found);
    _found.clear();
    // A side hears an exit while it is still enabled and its partner still exists.
    for (const Contact& c : _exits) {
        if (c.a && c.b && c.a->isActiveAndEnabled()) c.a->_onTriggerExit.Raise(*c.b);
        if (c.a && c.b && c.b->isActiveAndEnabled()) c.b->_onTriggerExit.Raise(*c.a);
    }
    for (const Contact& c : _enters) {
        if (c.a && c.b) c.a->_onTriggerEnter.Raise(*c.b);
        if (c.a && c.b) c.b->_onTriggerEnter.Raise(*c.a);
    }
    _exits.clear();
    _enters.clear();
}

} // namespace Engine::Detail
