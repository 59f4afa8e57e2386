/*
 * Runs layout over trees of rect transforms. Controllers are kept in a shared list; RebuildAll
 * climbs from each active one to the top of its chain of groups, drops repeats and rebuilds each
 * root once. A rebuild makes four walks: sizes are calculated from the children up and rectangles
 * set from the parents down, first for widths, then for heights.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Engine::LayoutRebuilder {

namespace {

// The list does not own its controllers; each has to be unregistered while it still exists.
std::vector<ILayoutController*>& Controllers() {
    static std::vector<ILayoutController*> controllers;
    return controllers;
}

// Destroyed and disabled components do not count. One that is not a Behaviour has no enabled flag
// and does.
template <class T> bool Has(const GameObject& object) {
    for (const auto& component : object.AllComponents()) {
        if (component->IsDestroyed() || !dynamic_cast<T*>(component.get())) continue;
        if (auto* b = dynamic_cast<Behaviour*>(component.get()); !b || b->enabled()) return true;
    }
    return false;
}

template <class T, class Action> void ForEach(GameObject& object, Action action) {
    for (const auto& component : object.AllComponents()) {
        auto* target = dynamic_cast<T*>(component.get());
        if (!target || component->IsDestroyed()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && !b->enabled()) continue;
        action(*target);
    }
}

bool Live(const Transform& t) {
    return t.gameObject().activeSelf() && !t.IsDestroyed();
}

// Children first: a group's sizes come from its children's. Only groups look at their children;
// a controller further down is the root of its own pass.
template <class Action> void Calculate(Transform& node, Action action) {
    if (!Live(node)) return;
    if (Has<LayoutGroup>(node.gameObject()))
        for (Transform* child : node.Children())
            Calculate(*child, action);
    ForEach<ILayoutElement>(node.gameObject(), action);
}

// Parents first: a group sets its children's rectangles, which their own controllers then use.
template <class Action> void Control(Transform& node, Action action) {
    if (!Live(node) || !Has<ILayoutController>(node.gameObject())) return;
    ForEach<ILayoutSelfController>(node.gameObject(), action);
    // A self controller is an ILayoutController too and would run a second time without this
    // check.
    ForEach<ILayoutController>(node.gameObject(), [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) action(c);
    });
    for (Transform* child : node.Children())
        Control(*child, action);
}

// The topmost rect above `rect` that is still laid out by the groups between them.
RectTransform& LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb also ends where the parent is missing or is no RectTransform. A button in a row
    // group inside a panel group gives the panel.
    while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
        if (!Has<LayoutGroup>(parent->gameObject())) break;
        root = parent;
    }
    return *root;
}

} // namespace

// Heights can depend on widths already set, as a grid without a constraint counts its rows from
// its width, so the walks cannot be reordered. The given rect is taken as the root: groups above
// it are not updated.
void ForceRebuildLayoutImmediate(RectTransform& rect) {
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void RebuildAll() {
    if (Controllers().empty()) return;
    static std::vector<RectTransform*> roots; // kept between frames: no allocation per frame
    roots.clear();
    // The roots are gathered in full before the first rebuild, so a controller registered or
    // removed during layout does not disturb this loop.
    for (ILayoutController* controller : Controllers()) {
        auto* component = dynamic_cast<Component*>(controller);
        auto* rect = component ? dynamic_cast<RectTransform*>(&component->transform()) : nullptr;
        if (!rect || !rect->gameObject().activeInHierarchy()) continue;
        RectTransform* root = &LayoutRoot(*rect);
        // Three row groups under one panel group all lead to the panel, which is laid out once.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (RectTransform* root : roots)
        ForceRebuildLayoutImmediate(*root);
}

void Register(ILayoutController& controller) {
    Controllers().push_back(&controller);
}

void Unregister(ILayoutController& controller) {
    // Removes every entry equal to the pointer, and does nothing when there is none.
    std::erase(Controllers(), &controller);
}

} // namespace Engine::LayoutRebuilder
