/*
 * Holds the fade, lock and tap settings of an interface subtree and answers, for a given object,
 * whether the groups on it and above it allow interaction or block raycasts. Both questions walk
 * up the transform chain at the time of the call, so nothing is cached and a changed flag counts
 * at the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::alpha(float value) {
    _alpha = std::clamp(value, 0.0f, 1.0f);
}

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; `visit`
// returns false to stop early.
template <class Visit> void WalkGroups(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().AllComponents()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled() || group->IsDestroyed()) continue;
            // The group itself is asked before its ignoreParentGroups is looked at, so an ignoring
            // group still has its say and only those after it are skipped.
            if (!visit(*group) || group->ignoreParentGroups()) return;
        }
    }
}
} // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    WalkGroups(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

} // namespace Engine
