/*
 * The overloads share CopyRoot, which copies the hierarchy and renames its root within an
 * activation batch. For a component, the header's template copies the whole object this way and
 * then asks Counterpart for the matching part.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/detail/Copy.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

GameObject* CopyRoot(const GameObject& original, Transform* parent) {
    // Stays open until the copy has its new name, so the hooks it holds back see "(Clone)"
    // already.
    Runtime::ActivationBatch batch;
    GameObject* copy = Detail::CopyHierarchies({&original}, parent).front();
    copy->Name(original.Name() + "(Clone)");
    return copy;
}

} // namespace

GameObject* Instantiate(const GameObject& original) {
    return CopyRoot(original, nullptr);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return CopyRoot(original, parent);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Runtime::ActivationBatch batch; // the world placement is set before any hook of the copy runs
    GameObject* copy = CopyRoot(original, parent);
    copy->transform().position(position);
    copy->transform().rotation(rotation);
    return copy;
}

namespace Detail {
Component* Counterpart(const Component& original, GameObject& copy) {
    int index = 0;
    for (const auto& component : original.gameObject().AllComponents()) {
        if (component.get() == &original) break;
        // Destroyed components take no index, which relies on the copy holding just the live ones
        // in the same order: for A, a destroyed B and C, C is sought at index 1.
        if (!component->IsDestroyed()) ++index;
    }
    const auto& made = copy.AllComponents();
    // Checks the index alone; that the component found has the original's type rests on the
    // matching order.
    if (index >= static_cast<int>(made.size()))
        throw InvalidOperationException("The copy lacks the component " + original.ToString());
    return made[static_cast<std::size_t>(index)].get();
}
} // namespace Detail

} // namespace Engine
