#pragma once
// Components live on a game object, which owns them. Behaviours are components with an enabled
// flag and the engine's hooks, called in this order: Awake (once, after the whole instantiated
// hierarchy exists), OnEnable (each time), Start (once, before the first Update), Update,
// LateUpdate, FixedUpdate, OnDisable (each time, and before destruction), OnDestroy.
#include "engine/core/Fwd.h"
#include "engine/core/Object.h"

#include <vector>

namespace Engine {

// The class attribute of a component class (and of each class derived from it) that an object may
// hold only once: adding a second one of the same class throws InvalidOperationException.
inline constexpr const char* DisallowMultipleComponent = "DisallowMultipleComponent";

class Component : public Object {
    ENGINE_TYPE(Component, Object)
public:
    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    const std::string& Name() const override;
    void Name(std::string name) override;
    std::string ToString() const override;

    // Lookups on the owning object; see GameObject for the rules.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* _gameObject = nullptr;
};

class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component)
public:
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return _activeAndEnabled; }

protected:
    Behaviour() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty tick hooks note that they ran, and the runtime stops calling them: a behaviour
    // that does not tick costs one call per hook in its life.
    virtual void Update() { _emptyTicks[1] = true; }
    virtual void LateUpdate() { _emptyTicks[2] = true; }
    virtual void FixedUpdate() { _emptyTicks[0] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*pause*/) {}

private:
    friend class Runtime;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _activeAndEnabled = false;
    bool _startQueued = false;
    // Slot in each tick list (fixed, update, late); SIZE_MAX when not listed.
    std::size_t _tickSlots[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
    // Which tick hooks (fixed, update, late) turned out to be the empty ones above.
    bool _emptyTicks[3] = {false, false, false};
};

} // namespace Engine

// The inline accessors and the look-ups above are defined beside the game object they go through;
// a file that sees a component sees them too, so no use of them can fail only at link time.
#include "engine/core/GameObject.h"
