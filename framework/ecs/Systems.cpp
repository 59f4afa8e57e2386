/*
 * Forwards to the systems container, asking for its instance anew on every call instead of keeping
 * a pointer. Asking can itself create the container, so a call made before any system exists works
 * on an empty catalogue.
 */
#include "framework/ecs/Systems.h"

namespace Tarnix::Core {

void Systems::DisableSystemsWithTag(const std::string& tag) {
    if (SystemsContainer* container = SystemsContainer::Instance()) container->DisableSystemsWithTag(tag);
}

void Systems::EnableSystemsWithTag(const std::string& tag) {
    if (SystemsContainer* container = SystemsContainer::Instance()) container->EnableSystemsWithTag(tag);
}

void Systems::DisableAllRegisteredSystems() {
    if (SystemsContainer* container = SystemsContainer::Instance()) container->DisableAllRegisteredSystems();
}

void Systems::EnableAllRegisteredSystems() {
    if (SystemsContainer* container = SystemsContainer::Instance()) container->EnableAllRegisteredSystems();
}

// The tag comes by value so that the coroutine owns its text, whatever becomes of the caller's
// string during the wait.
Engine::Task<> Systems::SystemsWithTagInitialization(std::string tag) {
    if (SystemsContainer* container = SystemsContainer::Instance())
        co_await container->SystemsWithTagInitializationAwaiter(std::move(tag));
}

Engine::Task<> Systems::AllSystemsInitialization() {
    if (SystemsContainer* container = SystemsContainer::Instance())
        co_await container->AllSystemsInitializationAwaiter();
}

} // namespace Tarnix::Core
