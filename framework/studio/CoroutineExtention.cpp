/*
 * Forwards routine calls to the shared host, which Host finds on first use and caches.
 */
#include "framework/studio/CoroutineExtention.h"

#include "engine/core/Exceptions.h"

namespace System::Collections {

Engine::RoutineHandle CoroutineExtention::Run(Engine::Routine routine) {
    return Host().Run(std::move(routine));
}

void CoroutineExtention::Stop(const Engine::RoutineHandle& routine) {
    Host().Stop(routine);
}

Quarvin::Utils::ICoroutineManager& CoroutineExtention::Host() {
    // An empty or dead reference triggers a new lookup. A null Instance stays null through the
    // dynamic_cast and so reaches the throw below.
    if (!_coroutineManager)
        _coroutineManager =
            dynamic_cast<Quarvin::Utils::CoroutineManager*>(Quarvin::Utils::CoroutineManager::Instance());
    if (!_coroutineManager)
        throw Engine::InvalidOperationException(
            "There is no routine host: CoroutineManager::Init runs after the first scene has loaded.");
    return *_coroutineManager;
}

} // namespace System::Collections
