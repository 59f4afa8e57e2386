#pragma once
// A canvas group fades, locks or lets taps through a whole subtree of the interface at once.
// While the group is enabled: its alpha multiplies the alpha of every graphic below it, and of
// the groups above it unless it ignores its parents; `interactable` false makes every selectable
// below it non-interactable; `blocksRaycasts` false makes the graphics below it invisible to
// taps (taps reach whatever lies beneath).
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup final : public Behaviour {
    ENGINE_TYPE(CanvasGroup, Behaviour)
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha() const { return _alpha; }
    void alpha(float value); // clamped to [0, 1]
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void ignoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // ---- What the groups above an object say (the object's own groups included)
    static bool AllowsInteraction(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
