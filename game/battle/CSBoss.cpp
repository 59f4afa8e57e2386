/*
 * Awaits the saved-data manager when the system is enabled; _data is not set until that wait ends.
 */
#include "game/battle/CSBoss.h"

#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::CSBoss);

namespace Quarvin::Pavrel::Systems {

using Selvane::Common::ManagersCore::Managers;

Engine::Task<> CSBoss::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<Ostrand::AppManagers::MData>();
}

} // namespace Quarvin::Pavrel::Systems
