#pragma once
// The static face of the system catalogue (SystemsContainer). After the application has quit the
// catalogue is gone: the switches do nothing and the awaits end at once.
#include "framework/ecs/SystemsContainer.h"

#include <string>

namespace Tarnix::Core {

class Systems {
public:
    static void DisableSystemsWithTag(const std::string& tag);
    static void EnableSystemsWithTag(const std::string& tag);
    static void DisableAllRegisteredSystems();
    static void EnableAllRegisteredSystems();
    // Ends when the system of class T has finished its start-up.
    template <class T> static Engine::Task<> SystemInitialization() {
        if (SystemsContainer* container = SystemsContainer::Instance())
            co_await container->SystemInitializationAwaiter<T>();
    }
    // Ends when every catalogued system with the tag has finished its start-up.
    static Engine::Task<> SystemsWithTagInitialization(std::string tag);
    // Ends when every catalogued system has finished its start-up.
    static Engine::Task<> AllSystemsInitialization();
};

} // namespace Tarnix::Core
