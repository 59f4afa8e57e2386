#pragma once
// Forward declarations of the merge grid's classes and of the shell's managers, configurations and
// records that its headers name.
namespace Selvane::Common::Modules::Pool {
class MPool;
}
namespace Quarvin::Gui {
class MGui;
}
namespace Quarvin::Ostrand {
class EconomyConfig;
class ItemVisualConfig;
class TankMaterialsConfig;
class UiBuyBtnConfig;
class UpgradesConfig;
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MCamera;
class MConfig;
class MData;
class MGame;
class MInput;
class MRateUs;
class MSaveLoad;
class MVibrations;
class MWorld;
} // namespace AppManagers
namespace DataContainers {
class CLevelData;
}
namespace _Scripts::_Managers {
class MEconomyHelper;
class MGridHelper;
class MTankHelper;
class MUpgrades;
} // namespace _Scripts::_Managers
} // namespace Quarvin::Ostrand
namespace Quarvin::Pavrel::Components {
class CBattleContainer;
class CBattleGrid;
class CCell;
class CEnemySpot;
class CItem;
class CPlayer;
class CTank;
} // namespace Quarvin::Pavrel::Components
