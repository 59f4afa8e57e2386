#pragma once
// The core tuning of the round, the grid and the battle. A fresh asset has the values below; the
// shipped asset sets a start cell of level 1 and two curves positive over every level index.
#include "app/Configs/GameStart.h"
#include "app/DataContainers/MinMaxFloat.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/ScriptableObject.h"
#include "game/grid/CellData.h"

namespace Quarvin::Ostrand::Configs {

class CoreConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(CoreConfig, Engine::ScriptableObject)
public:
    CoreConfig() = default;
    static void Describe(Engine::TypeBuilder<CoreConfig>& type);

    float WinScreenDelay() const { return _winScreenDelay; }     // seconds before a won round's end screen
    float LooseScreenDelay() const { return _looseScreenDelay; } // seconds before a lost round's end screen
    bool ShowRestartOnGameScreen() const { return _showRestartOnGameScreen; }
    Configs::GameStart GameStart() const { return _gameStart; }

    int rateUsFrequency = 5; // the rate-us prompt every n-th level
    int NotificationsPermissionLevel = 1;
    DataContainers::CellData startCellData; // the one tank of a grid without saved data
    float yOffset = 0.5f;                   // height of a dragged tank above its cell
    float speedMult = 1;                    // factor on the finger's movement while dragging
    bool rotateBossSpot = false;
    bool stopPlayerIfHasAnyTarget = false;
    bool hitMoneyShow = false; // floating text for the money of each hit
    // Both evaluated at the level index, the last level's for every level past it.
    Engine::AnimationCurve
        fightTimeCurve;                   // shots an enemy needs to deal its share of the column's hit points
    Engine::AnimationCurve enemyAttCurve; // enemy hit points per unit of the player's power
    int bossHpIsXPartsOfCommonTankHp = 6;
    int bossDPSIsXPartsOfCommonTankDPS = 6;
    DataContainers::MinMaxFloat rndDelayTankStartAttack; // seconds
    float stopDistance = 5; // the column counts as arrived at a spot within this distance

private:
    float _winScreenDelay = 0.75f;
    float _looseScreenDelay = 0.25f;
    bool _showRestartOnGameScreen = false;
    Configs::GameStart _gameStart = Configs::GameStart::StartOnTap;
};

} // namespace Quarvin::Ostrand::Configs
