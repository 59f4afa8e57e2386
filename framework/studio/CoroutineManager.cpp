/*
 * Creates the persistent routine host and runs routines on it.
 */
#include "framework/studio/CoroutineManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

ENGINE_REGISTER(Quarvin::Utils::CoroutineManager);

namespace Quarvin::Utils {

void CoroutineManager::Init() {
    Engine::GameObject* holder = Engine::GameObject::Create("CoroutineManager [DontDestroyOnLoad]");
    Engine::Runtime::Current().DontDestroyOnLoad(*holder);
    // Instance returns null until this assignment, so callers needing the host must come after
    // Init.
    _instance = holder->AddComponent<CoroutineManager>();
}

Engine::RoutineHandle CoroutineManager::Run(Engine::Routine routine) {
    // Passing this behaviour as owner ties the routine's life to the host, not to the caller.
    return Engine::Routines::Start(*this, std::move(routine));
}

void CoroutineManager::Stop(const Engine::RoutineHandle& routine) {
    Engine::Routines::Stop(routine);
}

} // namespace Quarvin::Utils
