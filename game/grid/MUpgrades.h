#pragma once
// The upgrades manager: it keeps the saved data, the round flow and the upgrades configuration,
// and offers nothing yet.
#include "framework/common/Manager.h"
#include "game/grid/Fwd.h"

namespace Quarvin::Ostrand::_Scripts::_Managers {

class MUpgrades final : public Selvane::Common::ManagersCore::Manager<MUpgrades> {
    ENGINE_TYPE(MUpgrades, Selvane::Common::ManagersCore::Manager<MUpgrades>)
public:
    MUpgrades() = default;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MGame> _game;
    Engine::Ref<UpgradesConfig> _upgrades;
};

} // namespace Quarvin::Ostrand::_Scripts::_Managers
