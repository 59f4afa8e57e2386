#pragma once
// The static face of the manager registry: how the rest of the game finds its managers.
// After the application has quit the registry is gone: Resolve gives null, the awaits end at once
// (with null).
#include "framework/common/Manager.h"
#include "framework/common/ManagersContainer.h"

namespace Selvane::Common::ManagersCore {

class Managers {
public:
    // The manager registered under T, or null; at once.
    template <class T> static T* Resolve() {
        ManagersContainer* registry = ManagersContainer::Instance();
        return registry ? registry->Resolve<T>() : nullptr;
    }
    // The manager of class T, or null after 30 s of real time.
    template <class T> static Engine::Task<Engine::Ref<T>> ResolveAsync() {
        ManagersContainer* registry = ManagersContainer::Instance();
        if (!registry) co_return nullptr;
        co_return co_await registry->ResolveAsync<T>(ManagersContainer::DEFAULT_TIMEOUT);
    }
    // Ends when every catalogued manager has registered or timed out.
    static Engine::Task<> AllManagersRegistration();
};

} // namespace Selvane::Common::ManagersCore
