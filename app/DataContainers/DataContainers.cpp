// The shared records and the names of the shared enumerations, as content writes them.
#include "app/DataContainers/BossUnitStats.h"
#include "app/DataContainers/EBtnType.h"
#include "app/DataContainers/EBullet.h"
#include "app/DataContainers/ECam.h"
#include "app/DataContainers/ESide.h"
#include "app/DataContainers/ESpawnContext.h"
#include "app/DataContainers/EUnitType.h"
#include "app/DataContainers/EUpgradeBtnState.h"
#include "app/DataContainers/MinMaxInt.h"
#include "app/DataContainers/TankAnimSettings.h"
#include "app/DataContainers/TypeLvl.h"
#include "app/EC.h"
#include "engine/assets/Enums.h"

namespace Quarvin::Ostrand::DataContainers {

// ETankType.h comes in through the stats headers. Here none is 2, the last value, so a zeroed
// field reads ot; in ESide and EUnitType none is 0.
ENGINE_ENUM_NAMES(ETankType, {"ot", ETankType::ot}, {"aoe", ETankType::aoe}, {"none", ETankType::none});
ENGINE_ENUM_NAMES(ESide, {"none", ESide::none}, {"enemy", ESide::enemy}, {"player", ESide::player});
// Case follows the enumerators: none is lower case, while Normal and Boss are capitalised.
ENGINE_ENUM_NAMES(EUnitType, {"none", EUnitType::none}, {"Normal", EUnitType::Normal},
                  {"Boss", EUnitType::Boss});
// The numbers run parallel to ETankType: 0 for ot, 1 for aoe, 2 for none.
ENGINE_ENUM_NAMES(EBullet, {"bulletOt", EBullet::bulletOt}, {"bulletAoe", EBullet::bulletAoe},
                  {"none", EBullet::none});
// The numbers double as camera list indexes, so a further camera would take 4 and need a name
// here.
ENGINE_ENUM_NAMES(ECam, {"player", ECam::player}, {"boss", ECam::boss}, {"start", ECam::start},
                  {"end", ECam::end});
ENGINE_ENUM_NAMES(ESpawnContext, {"none", ESpawnContext::none}, {"common", ESpawnContext::common},
                  {"merged", ESpawnContext::merged}, {"chestAppear", ESpawnContext::chestAppear});
ENGINE_ENUM_NAMES(EBtnType, {"ot", EBtnType::ot}, {"aoe", EBtnType::aoe}, {"fight", EBtnType::fight},
                  {"all", EBtnType::all});
// The third state is named max here, but the matching look in UiBuyBtnSettings is the field
// maxLevel.
ENGINE_ENUM_NAMES(EUpgradeBtnState, {"colored", EUpgradeBtnState::colored},
                  {"grayscale", EUpgradeBtnState::grayscale}, {"max", EUpgradeBtnState::max});
// EC sits in app/EC.h but shares this namespace, so its names are listed here too.
ENGINE_ENUM_NAMES(EC, {"black", EC::black}, {"gray", EC::gray}, {"green", EC::green}, {"yellow", EC::yellow},
                  {"orange", EC::orange}, {"blue", EC::blue}, {"red", EC::red}, {"magenta", EC::magenta});

} // namespace Quarvin::Ostrand::DataContainers

// These records are described inline in their headers, so they are registered here, outside the
// namespace and by full name.
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::UnitStats);
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::BossUnitStats);
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::TypeLvl);
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::TankAnimSettings);
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::MinMaxInt);
// MinMaxFloat.h arrives through TankAnimSettings.h, which uses it for the idle bob's random delay.
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::MinMaxFloat);
