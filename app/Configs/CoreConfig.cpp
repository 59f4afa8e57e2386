/*
 * Registers CoreConfig with the engine and defines the field list that its header only declares.
 * Describe pairs each content name with a member, so a tuning value added to the header can be set
 * from an asset only once it has an entry here.
 */
#include "app/Configs/CoreConfig.h"

ENGINE_REGISTER(Quarvin::Ostrand::Configs::CoreConfig);

namespace Quarvin::Ostrand::Configs {

void CoreConfig::Describe(Engine::TypeBuilder<CoreConfig>& type) {
    // Being a static member, Describe may take the address of the private fields too, such as
    // _winScreenDelay, which other code reads through getters. The strings keep the leading
    // underscore, and assets have to spell them that way.
    type.Field("rateUsFrequency", &CoreConfig::rateUsFrequency)
        .Field("NotificationsPermissionLevel", &CoreConfig::NotificationsPermissionLevel)
        .Field("_winScreenDelay", &CoreConfig::_winScreenDelay)
        .Field("_looseScreenDelay", &CoreConfig::_looseScreenDelay)
        .Field("_showRestartOnGameScreen", &CoreConfig::_showRestartOnGameScreen)
        .Field("_gameStart", &CoreConfig::_gameStart)
        .Field("startCellData", &CoreConfig::startCellData)
        .Field("yOffset", &CoreConfig::yOffset)
        .Field("speedMult", &CoreConfig::speedMult)
        .Field("rotateBossSpot", &CoreConfig::rotateBossSpot)
        .Field("stopPlayerIfHasAnyTarget", &CoreConfig::stopPlayerIfHasAnyTarget)
        .Field("hitMoneyShow", &CoreConfig::hitMoneyShow)
        .Field("fightTimeCurve", &CoreConfig::fightTimeCurve)
        .Field("enemyAttCurve", &CoreConfig::enemyAttCurve)
        .Field("bossHpIsXPartsOfCommonTankHp", &CoreConfig::bossHpIsXPartsOfCommonTankHp)
        .Field("bossDPSIsXPartsOfCommonTankDPS", &CoreConfig::bossDPSIsXPartsOfCommonTankDPS)
        .Field("rndDelayTankStartAttack", &CoreConfig::rndDelayTankStartAttack)
        .Field("stopDistance", &CoreConfig::stopDistance);
}

} // namespace Quarvin::Ostrand::Configs
