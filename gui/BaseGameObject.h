#pragma once
// The behaviour at the root of the interface's controller chain: caches of the components its
// object carries, the process-wide trigger broadcast, and routines that run an action later.
// - Each cache is filled on first use and looked up again while it is empty or its component was
//   destroyed; a missing component reads as null.
// - Every BaseGameObject hears the broadcast from its creation hook to its destruction hook (also
//   while inactive), in creation order; a broadcast reaches the receivers present when it began.
// - The deferred actions run on this behaviour's routines, which stop when its object is
//   deactivated or it is destroyed. On an object that is inactive in the hierarchy they cannot
//   start, so they run the action at once and return an empty handle instead.
#include "engine/anim/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "framework/studio/Action.h"
#include "gui/TriggerMark.h"

#include <functional>

class BaseGameObject : public Engine::Behaviour {
    ENGINE_TYPE(BaseGameObject, Engine::Behaviour)
public:
    // ---- Component caches
    Engine::GameObject* ThisGameObject();
    Engine::Transform* ThisTransform();
    // The transform when it is a UI rectangle transform, else null.
    Engine::RectTransform* ThisRectTransform();
    Engine::CharacterController* ChController();
    Engine::Rigidbody* ThisRigidbody();
    Engine::Animator* ThisAnimator();

protected:
    BaseGameObject() = default;

    // Creation hook: the object's animator stops logging warnings and this object joins the
    // broadcast. A class that overrides it calls this first.
    void Awake() override;
    // Destruction hook: this object leaves the broadcast.
    void OnDestroy() override;
    // Hears the broadcast; nothing here.
    virtual void OnTriggerMark(TriggerMark mark);

    // ---- Deferred actions; each returns the routine, or an empty handle when it ran `a` at once.
    // Resumes next frame, waits `t` seconds of game time, then runs `a` (skipped when empty).
    Engine::RoutineHandle Call(float t, std::function<void()> a);
    // Resumes next frame, waits for the end of that frame, then runs `a`.
    Engine::RoutineHandle OnNextFrame(std::function<void()> a);
    // Waits for the end of this frame, then runs `a`.
    Engine::RoutineHandle OnEndOfFrame(std::function<void()> a);
    // Waits for the next physics step, then runs `a`.
    Engine::RoutineHandle OnFixedUpdate(std::function<void()> a);
    // Lets `count` frames pass (none for 0 or less: `a` runs inside the call), then runs `a`.
    Engine::RoutineHandle WaitForFrames(int count, std::function<void()> a);
    // Writes `o` to the studio log, then runs `a` once `o` is not null: at once for a live object,
    // never for a null one (the handle never changes). Starting it on an inactive object throws
    // InvalidOperationException, like any routine.
    void WaitingForInitialize(Engine::Ref<Engine::Object> o, std::function<void()> a);
    // Raises the broadcast: every live BaseGameObject hears `mark`.
    void Trigger(TriggerMark mark);

private:
    // Starts the routine, or runs `a` at once on an inactive object.
    Engine::RoutineHandle StartOrRun(Engine::Routine routine, const std::function<void()>& a);
    Quarvin::Utils::Action<TriggerMark> Receiver();

    inline static Quarvin::Utils::Action<TriggerMark> _onTrigger;
    Engine::Ref<Engine::GameObject> _gameObject;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::CharacterController> _chController;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};
