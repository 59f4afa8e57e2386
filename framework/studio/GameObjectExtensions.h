#pragma once
// Helpers over scene objects: copies made under a parent, children walked from the last to the
// first, component look-ups over a hierarchy, rect-transform casts, hierarchy names and the
// clean-up of per-object material copies. Destruction takes effect at the end of the frame unless
// said otherwise.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObjectExtensions {
public:
    GameObjectExtensions() = delete;

    // ---- Copies under a parent
    // A copy of the template, active, under `parent` at its local origin with identity rotation and
    // unit scale. With saveOffests the copy takes the template's rect-transform offsets (min, then
    // max); a template that is not a rect transform then throws std::bad_cast before any copy is made.
    static Engine::GameObject* InstantiateInParent(const Engine::GameObject& original,
                                                   Engine::Transform* parent, bool saveOffests);
    static Engine::GameObject* InstantiateInParent(const Engine::GameObject& original,
                                                   Engine::GameObject& parent, bool saveOffests) {
        return InstantiateInParent(original, &parent.transform(), saveOffests);
    }
    // The same, giving the copy's T (null when it has none).
    template <class T>
    static T* InstantiateInParent(const Engine::GameObject& original, Engine::Transform* parent,
                                  bool saveOffests) {
        return InstantiateInParent(original, parent, saveOffests)->GetComponent<T>();
    }
    template <class T>
    static T* InstantiateInParent(const Engine::GameObject& original, Engine::GameObject& parent,
                                  bool saveOffests) {
        return InstantiateInParent<T>(original, &parent.transform(), saveOffests);
    }
    // Puts `transform` under `parent` at its local origin, identity rotation and unit scale.
    static void InitializeParent(Engine::Transform& transform, Engine::Transform* parent);
    // A new empty object under `parent` at its local origin with unit local scale, keeping the
    // identity rotation in world space that it was made with.
    static Engine::GameObject* CreateEmptyChild(Engine::GameObject& parent, const std::string& name);

    // ---- Children, visited from the last to the first
    // Calls action on each direct child's object for which predicate holds; nothing for null.
    static void GetChildren(Engine::Transform* transform,
                            const std::function<bool(Engine::GameObject&)>& predicate,
                            const std::function<void(Engine::GameObject&)>& action);
    // Calls action on the T of each direct child that has one and for which predicate holds.
    template <class T>
    static void GetChildren(Engine::Transform& transform, const std::function<bool(T&)>& predicate,
                            const std::function<void(T&)>& action) {
        for (int i = transform.childCount() - 1; i >= 0; --i) {
            if (i >= transform.childCount()) continue;
            T* component = transform.GetChild(i)->GetComponent<T>();
            if (component && predicate(*component)) action(*component);
        }
    }
    // Detaches, then destroys each direct child for which predicate holds (every child without
    // one): the parent has no such children at once, the objects go at the end of the frame.
    static void RemoveAllChildren(Engine::Transform* transform,
                                  const std::function<bool(Engine::GameObject&)>& predicate);
    static void RemoveAllChildren(Engine::Transform* transform);

    // ---- Look-ups
    // The first T on the object or its descendants, inactive ones only when asked.
    template <class T>
    static T* GetComponentInChildren(const Engine::GameObject& gameObject, bool includeInactive) {
        return gameObject.GetComponentInChildren<T>(includeInactive);
    }
    // The object's own T components, then those of each child's hierarchy in order, inactive ones
    // included; empty for null.
    template <class T>
    static std::vector<Engine::Ref<T>> GetComponentsInChildHierarchy(const Engine::GameObject* go) {
        std::vector<Engine::Ref<T>> found;
        if (!go) return found;
        for (T* own : go->GetComponents<T>())
            found.emplace_back(own);
        for (Engine::Transform* child : go->transform().Children()) {
            std::vector<Engine::Ref<T>> below = GetComponentsInChildHierarchy<T>(&child->gameObject());
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    // The object's T, added first when it has none.
    template <class T> static T* EnsureComponent(Engine::GameObject& gameObject) {
        return gameObject.EnsureComponent<T>();
    }
    // The object's transform as a rect transform, or null for a plain transform.
    static Engine::RectTransform* RectTransform(Engine::GameObject& gameObject) {
        return dynamic_cast<Engine::RectTransform*>(&gameObject.transform());
    }
    // Active itself and all its parents.
    static bool GetActive(const Engine::GameObject& target) { return target.activeInHierarchy(); }
    // The names from the root down to the object, joined by the separator ("A/B/C"); nothing for
    // null (reported through the silent studio logger).
    static std::optional<std::string> GetFullHierarchyName(const Engine::Transform* objTransform,
                                                           const std::string& separator);

    // ---- Materials
    template <class T> static T FixLocalShaders(T source) { return source; }
    // Destroys at once the material copies ("(Clone)" or "(Instance)" in the name) of the object's
    // renderers, or of their shared materials. The engine's handles to a destroyed material read
    // as null, also in other renderers that shared it.
    static void ClearMaterials(Engine::GameObject& obj) { ClearMaterials(obj, false); }
    static void ClearSharedMaterials(Engine::GameObject& obj) { ClearMaterials(obj, true); }
    static bool checkMaterialIsCloneOrInstance(const Engine::Material* mat);
    // ClearMaterials, then destroys the object.
    static void DestroyWithMaterials(Engine::GameObject& obj);

private:
    static void ClearMaterials(Engine::GameObject& obj, bool isShared);
};
