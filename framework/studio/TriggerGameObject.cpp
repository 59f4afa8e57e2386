/*
 * Each accessor hands a shared helper its Ref member and a lambda that searches only when that Ref
 * is empty or its object has gone, so repeated calls normally skip the search.
 */
#include "framework/studio/TriggerGameObject.h"

namespace {
// The cache, filled by `find` when it is empty or its object has gone.
template <class T, class Find> T* Cached(Engine::Ref<T>& cache, Find find) {
    if (!cache) cache = find();
    return cache.TryGet();
}
} // namespace

ENGINE_REGISTER(TriggerGameObject);

// Dereferencing needs no null check, because the lambda returns the address of a reference.
Engine::GameObject& TriggerGameObject::ThisGameObject() {
    return *Cached(_gameObject, [this] { return &gameObject(); });
}

Engine::Transform& TriggerGameObject::ThisTransform() {
    return *Cached(_transform, [this] { return &transform(); });
}

Engine::CharacterController* TriggerGameObject::ChController() {
    return Cached(_chController, [this] { return GetComponent<Engine::CharacterController>(); });
}

Engine::Animator* TriggerGameObject::ThisAnimator() {
    return Cached(_animator, [this] { return GetComponent<Engine::Animator>(); });
}
