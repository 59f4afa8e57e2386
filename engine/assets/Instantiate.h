#pragma once
// Copies of objects: templates loaded from content and live scene objects alike. A copy is deep:
// the object, its components with their serialised fields (and behaviours' enabled flags), and all
// its children, with names, active flags, layers, tags and local placements. References that point
// inside the original point to the matching part of the copy; references to anything else are
// kept. Awake and OnEnable of the copy run only once the whole copy exists, for its active parts.
// The copy's root is named "<name>(Clone)".
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Math.h"

#include <type_traits>
#include <utility>

namespace Engine {

// A root of the active scene with the original's local placement.
GameObject* Instantiate(const GameObject& original);
// Under `parent` (null: a root), with the original's local placement relative to it.
GameObject* Instantiate(const GameObject& original, Transform* parent);
// At a world position and rotation, under `parent` (null: a root).
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace Detail {
// The component of `copy` made from `original` (a component of the object `copy` was made from).
Component* Counterpart(const Component& original, GameObject& copy);
} // namespace Detail

// The same for a component's object; returns the copy's matching component.
template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original, Placement&&... placement) {
    GameObject* copy = Instantiate(original.gameObject(), std::forward<Placement>(placement)...);
    return static_cast<T*>(Detail::Counterpart(original, *copy));
}

} // namespace Engine
