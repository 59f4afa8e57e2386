/*
 * Keeps an object's components and its place in the hierarchy, and answers searches over both. An
 * object owns its components, the transform being the first of them, and deletes its child objects
 * when it is deleted. Searches downwards share one pre-order walk, which the scene-wide ones start
 * at each root. Changes of activity and new behaviours are passed to the runtime. Creation and
 * scene-wide searches need a current runtime, while layer names sit in one table for the whole
 * process.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

bool Usable(const Component& c) {
    return !c.IsDestroyed();
}

bool OnePerObject(const TypeInfo& type) {
    for (const TypeInfo* t = &type; t; t = t->base)
        if (t->FindAttribute(DisallowMultipleComponent)) return true;
    return false;
}

// Pre-order walk; `visit` returns true to stop.
template <class F> bool Walk(const GameObject& go, bool includeInactive, F&& visit) {
    // An inactive object cuts off its whole subtree, since no descendant of it can be active in
    // the hierarchy. A destroyed one is cut off too, even when inactive objects are asked for.
    if (!includeInactive && !go.activeInHierarchy()) return false;
    if (go.IsDestroyed()) return false;
    if (visit(go)) return true;
    for (Transform* child : go.transform().Children())
        if (Walk(child->gameObject(), includeInactive, visit)) return true;
    return false;
}

} // namespace

GameObject::GameObject(std::string name, Scene* scene) : _scene(scene) {
    Object::Name(std::move(name));
    auto transform = std::make_unique<Transform>();
    // The back pointer is set by hand because this transform does not come through AddComponent.
    // It goes in first, and ReplaceTransform relies on finding it at the front.
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children still attached go with their parent.
    auto children = _transform->_children;
    // Loops over a copy and clears the parent link before each delete, so a child going away does
    // not follow a link to this object. Each delete runs this destructor again for the child's own
    // children.
    for (Transform* child : children) {
        child->_parent = nullptr;
        delete &child->gameObject();
    }
}

GameObject* GameObject::Create(std::string name) {
    Runtime& rt = Runtime::Current();
    Scene& scene = rt.ActiveScene();
    auto* go = new GameObject(std::move(name), &scene);
    rt.AddRoot(*go, scene);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name));
    // The object is already a root at this point; a null parent leaves it one.
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

// Worked out afresh on each call by climbing to the root, so one switched-off ancestor is enough
// for false. `_activeCache` is not read here.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = _transform; t; t = t->parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    // Under an inactive parent only the flag is stored, as nothing in the subtree changes its
    // effective state: with A off, switching its child B on leaves B inactive in the hierarchy.
    if (_transform->parent() && !_transform->parent()->gameObject().activeInHierarchy()) return;
    Runtime::Current().RefreshHierarchy(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) throw std::invalid_argument("Cannot add a component of type " + type.fullName);
    if (type.IsA(Transform::StaticType())) return ReplaceTransform(type);
    // The mark is inherited, but the comparison is on the exact class: two classes derived from
    // one marked base can sit on the same object, one of each.
    if (OnePerObject(type))
        for (const auto& c : _components)
            if (Usable(*c) && &c->GetType() == &type)
                throw InvalidOperationException("Cannot add a second " + type.fullName + " to the object '" +
                                                Name() + "': the class allows one per object");
    std::unique_ptr<Object> made = type.factory();
    auto* component = dynamic_cast<Component*>(made.get());
    // `made` still owns the object here, so one that is not a component is deleted as the throw
    // unwinds.
    if (!component) throw std::invalid_argument(type.fullName + " is not a component");
    made.release();
    component->_gameObject = this;
    _components.emplace_back(component);
    // The back pointer and the list entry must be in place first, because Awake and OnEnable can
    // run inside this call and look up other components.
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
        if (Runtime* rt = Runtime::TryCurrent()) rt->RefreshBehaviour(*behaviour);
    return component;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // The list keeps the order of adding, so the earliest match wins. The transform is in it and
    // is found like the rest.
    for (const auto& c : _components)
        if (Usable(*c) && type.IsInstance(*c)) return c.get();
    return nullptr;
}

std::vector<Component*> GameObject::Components(const TypeInfo& type) const {
    std::vector<Component*> out;
    for (const auto& c : _components)
        if (Usable(*c) && type.IsInstance(*c)) out.push_back(c.get());
    return out;
}

Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    Component* found = nullptr;
    Walk(*this, includeInactive,
         [&](const GameObject& go) { return (found = go.GetComponent(type)) != nullptr; });
    return found;
}

std::vector<Component*> GameObject::ComponentsInChildren(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    Walk(*this, includeInactive, [&](const GameObject& go) {
        auto mine = go.Components(type);
        out.insert(out.end(), mine.begin(), mine.end());
        return false;
    });
    return out;
}

Component* GameObject::GetComponentInParent(const TypeInfo& type) const {
    for (const Transform* t = _transform; t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // An inactive object is passed over but the climb goes on: from a switched-off child, a
        // component on its active parent is still found.
        if (!go.activeInHierarchy()) continue;
        if (Component* c = go.GetComponent(type)) return c;
    }
    return nullptr;
}

Component* GameObject::FindObjectOfType(const TypeInfo& type) {
    Component* found = nullptr;
    for (Scene* scene : Runtime::Current().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (Walk(*root, false,
                     [&](const GameObject& go) { return (found = go.GetComponent(type)) != nullptr; }))
                return found;
    return nullptr;
}

std::vector<Component*> GameObject::FindObjectsOfType(const TypeInfo& type) {
    std::vector<Component*> out;
    for (Scene* scene : Runtime::Current().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Component* c : root->ComponentsInChildren(type, false))
                out.push_back(c);
    return out;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    for (Scene* scene : Runtime::Current().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (Walk(*root, false, [&](const GameObject& go) {
                    if (go.Name() != name) return false;
                    // Create makes the objects non-const, so casting away the const that the walk
                    // adds is valid.
                    found = const_cast<GameObject*>(&go);
                    return true;
                }))
                return found;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : Runtime::Current().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            Walk(*root, false, [&](const GameObject& go) {
                if (go._tag == tag) out.push_back(const_cast<GameObject*>(&go));
                return false;
            });
    return out;
}

Component* GameObject::ReplaceTransform(const TypeInfo& type) {
    // Only a plain Transform can be replaced: once a derived one is in place, further requests
    // throw, even for the same class.
    if (&_transform->GetType() != &Transform::StaticType())
        throw InvalidOperationException(Name() + " already has a " + _transform->GetType().shortName);
    if (&type == &Transform::StaticType()) return _transform;
    std::unique_ptr<Object> made = type.factory();
    // AddComponent has already checked that the type is a Transform with a factory, which this
    // cast relies on.
    auto* replacement = static_cast<Transform*>(made.release());
    Transform* old = _transform;
    replacement->_gameObject = this;
    replacement->_localPosition = old->_localPosition;
    replacement->_localRotation = old->_localRotation;
    replacement->_localScale = old->_localScale;
    replacement->_parent = old->_parent;
    replacement->_children = std::move(old->_children);
    // The children and the parent hold raw pointers to the old transform, so both sides are
    // redirected before it goes. Replacing the entry within the parent's list keeps the sibling
    // position.
    for (Transform* child : replacement->_children)
        child->_parent = replacement;
    if (Transform* parent = old->_parent)
        std::replace(parent->_children.begin(), parent->_children.end(), old, replacement);
    old->_parent = nullptr;
    _transform = replacement;
    // DestroyNow needs the old transform alive, so it comes before the reset, which deletes it and
    // takes ownership of the replacement.
    old->DestroyNow();
    _components.front().reset(replacement);
    return replacement;
}

void GameObject::RemoveComponent(Component* c) {
    auto it =
        std::find_if(_components.begin(), _components.end(), [c](const auto& p) { return p.get() == c; });
    // Erasing the entry deletes the component, so `c` dangles afterwards; a pointer that is not in
    // the list is ignored.
    if (it != _components.end()) _components.erase(it);
}

namespace LayerMask {
namespace {
// Filled on first use. Slot 3 and slots 6 to 31 start without a name.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int NameToLayer(const std::string& name) {
    // Unnamed slots hold empty strings, so without this test an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

// Overwrites any earlier name and accepts duplicates, in which case NameToLayer returns the lowest
// index.
void DefineLayer(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) throw std::out_of_range("layer index must be 0..31");
    Names()[layer] = name;
}

// Each known name sets the bit of its index: "Default" and "UI" give 1 << 0 | 1 << 5 = 33.
int GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    for (const auto& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}
} // namespace LayerMask

ENGINE_REGISTER(GameObject);

} // namespace Engine
