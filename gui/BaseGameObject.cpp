/*
 * Gives derived behaviours cached components, a shared broadcast and delayed actions. Each delay
 * method builds a routine holding its own copy of the action and passes it to StartOrRun with the
 * original, which either starts the routine or runs the action directly. Awake and OnDestroy must
 * both run, since they add and remove the object's receiver in the static broadcast.
 */
#include "gui/BaseGameObject.h"

#include "engine/core/GameObject.h"

#include "framework/studio/QuarvinLog.h"

#include <utility>

ENGINE_REGISTER(BaseGameObject);

namespace {

// A component of the owner's object, kept in `cache` while it lives.
template <class T> T* Cached(Engine::Ref<T>& cache, const Engine::Component& owner) {
    if (!cache) cache = owner.GetComponent<T>();
    return cache.TryGet();
}

void RunIfSet(const std::function<void()>& a) {
    if (a) a();
}

// The action is taken by value because the routine outlives the call; a reference would dangle
// after the first suspension. With t = 0 the action still waits for the next frame.
Engine::Routine CallRoutine(float t, std::function<void()> a) {
    co_yield Engine::NextFrame{};
    co_yield Engine::WaitForSeconds{t};
    RunIfSet(a);
}

Engine::Routine NextFrameRoutine(std::function<void()> a) {
    co_yield Engine::NextFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    RunIfSet(a);
}

Engine::Routine EndOfFrameRoutine(std::function<void()> a) {
    co_yield Engine::WaitForEndOfFrame{};
    RunIfSet(a);
}

Engine::Routine FixedUpdateRoutine(std::function<void()> a) {
    co_yield Engine::WaitForFixedUpdate{};
    RunIfSet(a);
}

Engine::Routine FramesRoutine(int count, std::function<void()> a) {
    for (int i = 0; i < count; ++i)
        co_yield Engine::NextFrame{};
    RunIfSet(a);
}

// Unlike the other routines, this one calls the action without testing it, so an empty function
// throws std::bad_function_call.
Engine::Routine InitializeRoutine(Engine::Ref<Engine::Object> o, std::function<void()> a) {
    while (!o)
        co_yield Engine::NextFrame{};
    a();
}

} // namespace

Engine::GameObject* BaseGameObject::ThisGameObject() {
    if (!_gameObject) _gameObject = &gameObject();
    return _gameObject.TryGet();
}

Engine::Transform* BaseGameObject::ThisTransform() {
    if (!_transform) _transform = &transform();
    return _transform.TryGet();
}

Engine::RectTransform* BaseGameObject::ThisRectTransform() {
    return dynamic_cast<Engine::RectTransform*>(ThisTransform());
}

Engine::CharacterController* BaseGameObject::ChController() {
    return Cached(_chController, *this);
}

Engine::Rigidbody* BaseGameObject::ThisRigidbody() {
    return Cached(_rigidbody, *this);
}

Engine::Animator* BaseGameObject::ThisAnimator() {
    return Cached(_animator, *this);
}

void BaseGameObject::Awake() {
    if (Engine::Animator* animator = ThisAnimator()) animator->logWarnings = false;
    _onTrigger += Receiver();
}

void BaseGameObject::OnDestroy() {
    _onTrigger -= Receiver();
}

void BaseGameObject::OnTriggerMark(TriggerMark) {}

// Builds the same binding of object, method and name for joining and leaving, so that the removal
// can match what was added.
Quarvin::Utils::Action<TriggerMark> BaseGameObject::Receiver() {
    return Quarvin::Utils::Action<TriggerMark>::Bind(this, &BaseGameObject::OnTriggerMark, "OnTriggerMark");
}

void BaseGameObject::Trigger(TriggerMark mark) {
    _onTrigger.Invoke(mark);
}

// The delay is dropped on an inactive object: Call(2, a) then runs a immediately, not after two
// seconds.
Engine::RoutineHandle BaseGameObject::StartOrRun(Engine::Routine routine, const std::function<void()>& a) {
    if (gameObject().activeInHierarchy()) return Engine::Routines::Start(*this, std::move(routine));
    RunIfSet(a);
    return {};
}

Engine::RoutineHandle BaseGameObject::Call(float t, std::function<void()> a) {
    // The action is copied into the routine, not moved, because StartOrRun still needs it for the
    // immediate run; the same holds for the methods below.
    return StartOrRun(CallRoutine(t, a), a);
}

Engine::RoutineHandle BaseGameObject::OnNextFrame(std::function<void()> a) {
    return StartOrRun(NextFrameRoutine(a), a);
}

Engine::RoutineHandle BaseGameObject::OnEndOfFrame(std::function<void()> a) {
    return StartOrRun(EndOfFrameRoutine(a), a);
}

Engine::RoutineHandle BaseGameObject::OnFixedUpdate(std::function<void()> a) {
    return StartOrRun(FixedUpdateRoutine(a), a);
}

Engine::RoutineHandle BaseGameObject::WaitForFrames(int count, std::function<void()> a) {
    return StartOrRun(FramesRoutine(count, a), a);
}

void BaseGameObject::WaitingForInitialize(Engine::Ref<Engine::Object> o, std::function<void()> a) {
    // The log line has to come first, since the next statement moves the reference away.
    Quarvin::Utils::QuarvinLog::Log(o ? o->ToString() : std::string("Null"));
    Engine::Routines::Start(*this, InitializeRoutine(std::move(o), std::move(a)));
}
