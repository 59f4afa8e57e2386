/*
 * Fetches the data and game managers at initialization and takes the upgrades configuration from
 * MConfig, keeping that part and not the config manager itself.
 */
#include "game/grid/MUpgrades.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/Configs/UpgradesConfig.h"
#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MUpgrades);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MUpgrades::ManagerInitialization() {
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
    Engine::Ref<AppManagers::MConfig> config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _upgrades = config->Upgrades();
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers
