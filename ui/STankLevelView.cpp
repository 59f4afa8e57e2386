/*
 * Subscribes each badge to its tank's stats and writes the level as plain digits.
 */
#include "ui/STankLevelView.h"

#include "app/AppManagers/MWorld.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/core/Format.h"
#include "framework/common/Managers.h"
#include "game/grid/CTank.h"

ENGINE_REGISTER(Quarvin::Ostrand::Systems::STankLevelView);

namespace Quarvin::Ostrand::Systems {

using Pavrel::Components::CTankLevelView;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> STankLevelView::OnSystemEnable() {
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
}

void STankLevelView::OnComponentRegistered(CTankLevelView& lv) {
    // Taken afresh at each registration; with no current level all three members are null.
    lvl = _mWorld->CurrentLevel.Value();
    player = lvl ? lvl->player : nullptr;
    battleContainer = lvl ? lvl->battleContainer : nullptr;
    // A badge without a tank gets no subscription, so its text is left alone.
    if (!lv.tank) return;
    const Engine::Ref<CTankLevelView> view(&lv);
    // The filter drops level 0: stats going from 0 to 3 write nothing, then 3.
    lv.tank->stats.Where([](const DataContainers::UnitStats& s) { return s.lvl > 0; })
        .Subscribe([view](const DataContainers::UnitStats& s) {
            if (view && view->level) view->level->text(Engine::Format("{0}", s.lvl));
        })
        .AddTo(lv.LifetimeDisposables);
}

} // namespace Quarvin::Ostrand::Systems
