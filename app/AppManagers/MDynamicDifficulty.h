#pragma once
// The round counters: at every round's end (MGame::OnPreRoundFinished, so that what listens to
// OnRoundFinished already sees them) a win adds one to WinStreak and WinsAmount and zeroes
// LooseStreak, a loss the mirror, each stored at once, and the level's completion or failure goes
// to analytics with the level just played. A round left without an end counts nothing. It keeps
// the current level and its enemy container, which nothing reads; it computes no difficulty.
#include "app/DataContainers/CLevelData.h"
#include "framework/common/Manager.h"

namespace Quarvin::Gui {
class MGui;
}
namespace Selvane::Common::Modules::Pool {
class MPool;
}
namespace Quarvin::Ostrand::AppManagers {
class MConfig;
class MData;
class MGame;
class MRateUs;
class MWorld;
} // namespace Quarvin::Ostrand::AppManagers

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MDynamicDifficulty final : public Selvane::Common::ManagersCore::Manager<MDynamicDifficulty> {
    ENGINE_TYPE(MDynamicDifficulty, Selvane::Common::ManagersCore::Manager<MDynamicDifficulty>)
public:
    MDynamicDifficulty() = default;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void OnRoundEnd(bool victory);

    Engine::Ref<AppManagers::MGame> _mGame;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MRateUs> _rateUs;
    Engine::Ref<Quarvin::Gui::MGui> _gui;
    Engine::Ref<AppManagers::MConfig> _config;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<DataContainers::CLevelData> lvl;
    Engine::Ref<Pavrel::Components::CBattleContainer> battleContainer;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers
