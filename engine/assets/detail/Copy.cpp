/*
 * Deep-copies object trees in two passes. The first walks a list of the originals taken
 * beforehand, makes each object under the copy of its parent, copies settings and serialised
 * fields, and records where each original went. The second re-points the references in the copied
 * fields through that record. A failure in either pass destroys the copied roots and rethrows.
 */
#include "engine/assets/detail/Copy.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::Detail {
namespace {

// The originals in pre-order, taken before anything is made: a copy placed under the original's
// own children must not be copied again.
struct Node {
    const GameObject* original;
    int parent; // index of the parent's node, -1 for a root
};

// Parents come before their children, so a node's parent index is always lower than its own. A
// root with children A and C, where A holds B, gives the parents -1, 0, 1, 0. Destroyed children
// are left out with all that is below them.
void Snapshot(const GameObject& object, int parent, std::vector<Node>& nodes) {
    nodes.push_back({&object, parent});
    const int self = static_cast<int>(nodes.size()) - 1;
    for (const Transform* child : object.transform().Children())
        if (!child->gameObject().IsDestroyed()) Snapshot(child->gameObject(), self, nodes);
}

struct Fields {
    Component* owner;
    const std::vector<FieldBinding>* bindings;
};

// Copies the serialised fields; notes the component when some of them may hold references.
void CopyFields(const Component& from, Component& to, std::vector<Fields>& toRepoint) {
    const std::vector<FieldBinding>& bindings = Serialization::Bindings(from.GetType());
    if (bindings.empty()) return;
    // Field addresses are worked out from the most derived object, which a cast to void* yields; a
    // plain Component pointer may point elsewhere in it. Both components must be of the same
    // class, as one set of bindings serves both.
    void* target = dynamic_cast<void*>(&to);
    void* source = const_cast<void*>(dynamic_cast<const void*>(&from));
    bool repoints = false;
    for (const FieldBinding& b : bindings) {
        b.converter->assign(b.field->address(target), b.field->address(source));
        repoints = repoints || static_cast<bool>(b.converter->repoint);
    }
    if (repoints) toRepoint.push_back({&to, &bindings});
}

void CopyObject(const GameObject& from, GameObject& to, Repointer& copies, std::vector<Fields>& toRepoint) {
    if (!from.activeSelf()) to.SetActive(false);
    to.layer(from.layer());
    to.tag(from.tag());
    const Transform& source = from.transform();
    if (&source.GetType() != &Transform::StaticType())
        CopyFields(source, *to.AddComponent(source.GetType()), toRepoint);
    // Fetched after the derived transform is added, so that the pose and the mapping go to the
    // transform the object ends up with.
    Transform& target = to.transform();
    target.localPosition(source.localPosition());
    target.localRotation(source.localRotation());
    target.localScale(source.localScale());
    copies.Add(from, to);
    copies.Add(source, target);
    for (const auto& component : from.AllComponents()) {
        if (component.get() == &source || component->IsDestroyed()) continue;
        Component* made = to.AddComponent(component->GetType());
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            static_cast<Behaviour*>(made)->enabled(behaviour->enabled());
        CopyFields(*component, *made, toRepoint);
        copies.Add(*component, *made);
    }
}

} // namespace

std::vector<GameObject*> CopyHierarchies(const std::vector<const GameObject*>& originals, Transform* parent) {
    std::vector<Node> nodes;
    for (const GameObject* original : originals)
        Snapshot(*original, -1, nodes);
    std::vector<GameObject*> made(nodes.size(), nullptr);
    std::vector<GameObject*> roots;
    try {
        Repointer copies;
        // A size estimate, not a limit: object, transform and one more component per node, so 10
        // nodes reserve 30 entries.
        copies.Reserve(nodes.size() * 3);
        std::vector<Fields> toRepoint;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& node = nodes[i];
            Transform* under =
                node.parent < 0 ? parent : &made[static_cast<std::size_t>(node.parent)]->transform();
            made[i] = GameObject::Create(node.original->Name(), under);
            if (node.parent < 0) roots.push_back(made[i]);
            CopyObject(*node.original, *made[i], copies, toRepoint);
        }
        // Waits until every copy is recorded, since a field of the first object may refer to the
        // last one.
        for (const Fields& f : toRepoint) {
            void* owner = dynamic_cast<void*>(f.owner);
            for (const FieldBinding& b : *f.bindings)
                if (b.converter->repoint) b.converter->repoint(b.field->address(owner), copies);
        }
    } catch (...) {
        for (GameObject* root : roots)
            Object::DestroyImmediate(root);
        throw;
    }
    return roots;
}

} // namespace Engine::Detail
