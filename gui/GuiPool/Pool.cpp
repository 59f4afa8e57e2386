/*
 * Lends out copies of one template and takes them back, so that repeated shows reuse objects. A
 * free copy sits in `_freeObjects`; Spawn moves its id into `_spawnedObjects`, and Unspawn accepts
 * only an id found there. Placed builds on Spawn and sets the copy's parent and layout afterwards.
 */
#include "gui/GuiPool/Pool.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/studio/QuarvinLog.h"
#include "gui/GuiPool/PoolComponent.h"

namespace Quarvin::Gui::GuiPool {

Pool::Pool(Engine::GameObject& prefab, Engine::Transform& parent) : _prefab(&prefab), _parent(&parent) {}

// Copies may outlive the pool. With the link cleared, PoolComponent::Unspawn throws and
// PoolManager destroys the object, so neither follows a dangling pointer.
Pool::~Pool() {
    for (const auto& copy : _copies)
        if (copy)
            if (auto* component = copy->GetComponent<PoolComponent>()) component->Pool = nullptr;
}

void Pool::Reset(Engine::Transform& t) {
    t.localPosition(Engine::Vector3(0));
    t.localEulerAngles(Engine::Vector3(0));
    t.localScale(Engine::Vector3(1));
}

void Pool::Allocate(int count) {
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*_prefab, _parent.Get());
        Reset(copy->transform());
        copy->SetActive(false);
        copy->AddComponent<PoolComponent>()->Pool = this;
        _freeObjects.emplace_back(copy);
        _copies.emplace_back(copy);
    }
}

Engine::GameObject* Pool::Spawn() {
    // Only dead entries at the top are dropped here; one deeper in the stack stays until it
    // surfaces.
    while (!_freeObjects.empty() && !_freeObjects.back())
        _freeObjects.pop_back(); // destroyed while it waited
    if (_freeObjects.empty()) Allocate(1);
    Engine::GameObject* copy = _freeObjects.back().Get();
    _freeObjects.pop_back();
    copy->SetActive(true);
    _spawnedObjects.insert(copy->GetInstanceID());
    return copy;
}

Engine::GameObject& Pool::Placed(Engine::Transform& parent, bool saveOffests) {
    auto* prefabRect = dynamic_cast<Engine::RectTransform*>(&_prefab->transform());
    if (saveOffests && !prefabRect)
        throw Engine::InvalidOperationException("Cannot keep the edge offsets of " + _prefab->Name() +
                                                ": it is not a rectangle transform");
    Engine::GameObject& copy = *Spawn();
    copy.transform().SetParent(&parent, false);
    Reset(copy.transform());
    // Written after Reset, because setting the local position would shift edges that were already
    // placed.
    if (saveOffests) {
        auto& rect = static_cast<Engine::RectTransform&>(copy.transform());
        rect.offsetMin(prefabRect->offsetMin());
        rect.offsetMax(prefabRect->offsetMax());
    }
    return copy;
}

void Pool::Unspawn(Engine::GameObject& go) {
    // The id goes with the first return, so a second Unspawn of the same copy is refused too and
    // it cannot be queued twice.
    if (!_spawnedObjects.erase(go.GetInstanceID()))
        return Quarvin::Utils::QuarvinLog::LogError("Trying to unspawn object from another pool");
    go.transform().SetParent(_parent.Get(), false);
    Reset(go.transform());
    go.SetActive(false);
    _freeObjects.emplace_back(&go);
}

} // namespace Quarvin::Gui::GuiPool
