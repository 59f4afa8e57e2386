#pragma once
// The base of behaviours that react to pointer events, with the look-ups they use most kept at
// hand: each property fills its cache on first use, and again once the cached object has gone (a
// component that is missing is looked for again on the next call).
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/EventTrigger.h"

class TriggerGameObject : public Engine::EventTrigger {
    ENGINE_TYPE(TriggerGameObject, Engine::EventTrigger)
public:
    Engine::GameObject& ThisGameObject();
    Engine::Transform& ThisTransform();
    // The character controller on this object, or null.
    Engine::CharacterController* ChController();
    // The animator on this object, or null.
    Engine::Animator* ThisAnimator();

private:
    Engine::Ref<Engine::GameObject> _gameObject;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::CharacterController> _chController;
    Engine::Ref<Engine::Animator> _animator;
};
