/*
 * Places, walks and takes apart scene objects, keeping no state between calls. Copying checks the
 * template, instantiates it, resets its placement through InitializeParent and only then restores
 * rect offsets. Both RemoveAllChildren overloads use the reverse walk in GetChildren. Material
 * clean-up goes from object to renderers to single materials, destroying only those whose name
 * marks them as copies.
 */
#include "framework/studio/GameObjectExtensions.h"

#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "framework/studio/QuarvinLog.h"

#include <typeinfo>

namespace {

void DestroyIfCopy(Engine::Material* material) {
    if (GameObjectExtensions::checkMaterialIsCloneOrInstance(material))
        Engine::Object::DestroyImmediate(material);
}

void ClearRendererMaterials(Engine::Renderer* renderer, bool isShared) {
    if (!renderer) return;
    DestroyIfCopy(isShared ? renderer->sharedMaterial() : renderer->material());
    // Fetched after the destroy above, since a list taken earlier could still hold a raw pointer
    // to the destroyed first material.
    for (Engine::Material* material : isShared ? renderer->sharedMaterials() : renderer->materials())
        DestroyIfCopy(material);
}

} // namespace

Engine::GameObject* GameObjectExtensions::InstantiateInParent(const Engine::GameObject& original,
                                                              Engine::Transform* parent, bool saveOffests) {
    const auto* offsets =
        saveOffests ? dynamic_cast<const Engine::RectTransform*>(&original.transform()) : nullptr;
    if (saveOffests && !offsets) throw std::bad_cast();
    Engine::GameObject* copy = Engine::Instantiate(original);
    copy->SetActive(true);
    InitializeParent(copy->transform(), parent);
    // Offsets come last because InitializeParent has just reset the copy's position. The
    // static_cast relies on the copy having the template's transform type, which the dynamic_cast
    // has checked.
    if (offsets) {
        auto& copied = static_cast<Engine::RectTransform&>(copy->transform());
        copied.offsetMin(offsets->offsetMin());
        copied.offsetMax(offsets->offsetMax());
    }
    return copy;
}

void GameObjectExtensions::InitializeParent(Engine::Transform& transform, Engine::Transform* parent) {
    transform.SetParent(parent);
    transform.localRotation(Engine::Quaternions::Identity());
    transform.localPosition(Engine::Vector3(0));
    transform.localScale(Engine::Vector3(1));
}

Engine::GameObject* GameObjectExtensions::CreateEmptyChild(Engine::GameObject& parent,
                                                           const std::string& name) {
    Engine::GameObject* child = Engine::GameObject::Create(name);
    // The true keeps the world rotation, and nothing below resets it: under a parent turned 90
    // degrees the child gets a local turn of -90. InitializeParent gives an identity local
    // rotation instead.
    child->transform().SetParent(&parent.transform(), true);
    child->transform().localPosition(Engine::Vector3(0));
    child->transform().localScale(Engine::Vector3(1));
    return child;
}

void GameObjectExtensions::GetChildren(Engine::Transform* transform,
                                       const std::function<bool(Engine::GameObject&)>& predicate,
                                       const std::function<void(Engine::GameObject&)>& action) {
    if (!transform) return;
    // Going backwards, removing the current child shifts only children already visited. If the
    // action at index 3 of four children leaves just one, indexes 2 and 1 are skipped and 0 is
    // still visited.
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        // An action may take away other children too.
        if (i >= transform->childCount()) continue;
        Engine::GameObject& child = transform->GetChild(i)->gameObject();
        if (!child.IsDestroyed() && predicate(child)) action(child);
    }
}

void GameObjectExtensions::RemoveAllChildren(Engine::Transform* transform,
                                             const std::function<bool(Engine::GameObject&)>& predicate) {
    GetChildren(transform, predicate, [](Engine::GameObject& child) {
        // Destroy acts only at the end of the frame, so detaching is what lowers childCount during
        // the walk.
        child.transform().SetParent(nullptr);
        Engine::Object::Destroy(&child);
    });
}

void GameObjectExtensions::RemoveAllChildren(Engine::Transform* transform) {
    RemoveAllChildren(transform, [](Engine::GameObject&) { return true; });
}

std::optional<std::string> GameObjectExtensions::GetFullHierarchyName(const Engine::Transform* objTransform,
                                                                      const std::string& separator) {
    if (!objTransform) {
        Quarvin::Utils::QuarvinLog::LogError("Target transrom is null");
        return std::nullopt;
    }
    std::vector<std::string> ancestors;
    for (const Engine::Transform* up = objTransform->parent(); up; up = up->parent())
        ancestors.push_back(up->gameObject().Name());
    std::string name;
    // Ancestors were gathered nearest first, hence the reverse: for C under B under A the list is
    // B, A and the prefix becomes "A/B/". A root object yields its bare name.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        name += *it + separator;
    return name + objTransform->gameObject().Name();
}

bool GameObjectExtensions::checkMaterialIsCloneOrInstance(const Engine::Material* mat) {
    return mat && (mat->Name().find("(Clone)") != std::string::npos ||
                   mat->Name().find("(Instance)") != std::string::npos);
}

void GameObjectExtensions::ClearMaterials(Engine::GameObject& obj, bool isShared) {
    ClearRendererMaterials(obj.GetComponent<Engine::Renderer>(), isShared);
    for (Engine::Renderer* renderer : obj.GetComponentsInChildren<Engine::Renderer>())
        ClearRendererMaterials(renderer, isShared);
}

void GameObjectExtensions::DestroyWithMaterials(Engine::GameObject& obj) {
    // Materials go first, while the object's renderers can still be asked for them.
    ClearMaterials(obj, false);
    Engine::Object::Destroy(&obj);
}
