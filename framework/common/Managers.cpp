/*
 * Hands the wait to the registry, which awaits the catalogued managers one after another, each
 * with its own timeout.
 */
#include "framework/common/Managers.h"

namespace Selvane::Common::ManagersCore {

Engine::Task<> Managers::AllManagersRegistration() {
    if (ManagersContainer* registry = ManagersContainer::Instance())
        co_await registry->AllManagersRegistrationAwaiter();
}

} // namespace Selvane::Common::ManagersCore
