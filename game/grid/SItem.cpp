/*
 * Resolves the managers once when the system is enabled, and on each item's registration reads the
 * current level and its player again. The item itself is neither read nor changed.
 */
#include "game/grid/SItem.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Pavrel::Systems::SItem);

namespace Quarvin::Pavrel::Systems {

using namespace Ostrand::AppManagers;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> SItem::OnSystemEnable() {
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _camera = co_await Managers::ResolveAsync<MCamera>();
    _input = co_await Managers::ResolveAsync<MInput>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _vibro = co_await Managers::ResolveAsync<MVibrations>();
}

void SItem::OnComponentRegistered(Components::CItem&) {
    // Read again for each item, so that after a level change the first new item replaces the old
    // references. A current level has to exist by then, as its player is taken from it directly.
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl->player;
}

} // namespace Quarvin::Pavrel::Systems
