#pragma once
// A game object: a name, an active flag, a layer, a tag, its transform and its components.
// Objects are created into the active scene (or under a parent) and owned by the engine until
// destroyed. Component lookups walk in hierarchy order (depth first, pre-order) and skip
// components whose destruction has been requested.
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject final : public Object {
    ENGINE_TYPE(GameObject, Object)
public:
    // A new active root object in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // A new active object under `parent`, at its local origin.
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    Transform& transform() const { return *_transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    int layer() const { return _layer; }
    void layer(int value) { _layer = value; }
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    bool CompareTag(const std::string& t) const { return _tag == t; }

    // Adds a component; a behaviour on an active object gets Awake and OnEnable before this returns.
    // A second component of a class marked DisallowMultipleComponent throws InvalidOperationException.
    // Adding a class derived from Transform (a UI rect transform) replaces the plain Transform in
    // place, keeping its placement, parent and children; handles to the old one read as null.
    template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(T::StaticType())); }
    Component* AddComponent(const TypeInfo& type);
    // Returns the existing component of this type or adds one.
    template <class T> T* EnsureComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }

    // Own object: first component that is a T (exact class or derived, or implementing the
    // interface T).
    template <class T> T* GetComponent() const { return As<T>(GetComponent(T::StaticType())); }
    Component* GetComponent(const TypeInfo& type) const;
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (Component* c : Components(T::StaticType()))
            out.push_back(As<T>(c));
        return out;
    }
    std::vector<Component*> Components(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return _components; }

    // This object first, then its descendants in pre-order; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return As<T>(GetComponentInChildren(T::StaticType(), includeInactive));
    }
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsInChildren(T::StaticType(), includeInactive))
            out.push_back(As<T>(c));
        return out;
    }
    std::vector<Component*> ComponentsInChildren(const TypeInfo& type, bool includeInactive) const;
    // This object first, then its parents upwards.
    template <class T> T* GetComponentInParent() const {
        return As<T>(GetComponentInParent(T::StaticType()));
    }
    Component* GetComponentInParent(const TypeInfo& type) const;

    // Called when this object stops being active in the hierarchy (routines stop on it).
    ListenersView OnDeactivated() { return ListenersView(_onDeactivated); }

    // First active object holding a T in the loaded scenes, in scene, root and hierarchy order.
    template <class T> static T* FindObjectOfType() { return As<T>(FindObjectOfType(T::StaticType())); }
    static Component* FindObjectOfType(const TypeInfo& type);
    template <class T> static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        for (Component* c : FindObjectsOfType(T::StaticType()))
            out.push_back(As<T>(c));
        return out;
    }
    static std::vector<Component*> FindObjectsOfType(const TypeInfo& type);
    static GameObject* Find(const std::string& name);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    // A component found by type as a T: a class of the component chain, or an interface.
    template <class T> static T* As(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }

    friend class Runtime;
    friend class Transform;
    friend class Scene;
    GameObject(std::string name, Scene* scene);
    void RemoveComponent(Component* c);
    Component* ReplaceTransform(const TypeInfo& type);

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    int _layer = 0;
    std::string _tag = "Untagged";
    Listeners _onDeactivated;
    bool _activeCache = true; // activeInHierarchy as last seen by the engine
};

inline Transform& Component::transform() const {
    return _gameObject->transform();
}
template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

// Layer names: index <-> name. 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
namespace LayerMask {
// The layer's index, or -1 for an unknown name.
int NameToLayer(const std::string& name);
// The layer's name, or "" for an unnamed index.
std::string LayerToName(int layer);
// Names a layer (indexes 0..31).
void DefineLayer(int layer, const std::string& name);
// Bit mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string> names);
} // namespace LayerMask

} // namespace Engine
