#pragma once
// The tween values of one tank template: the appear bounce (two stages, strength by how the tank
// came onto its cell), the idle bob, the punch of a shot and the (unused) hit punch. Times in seconds.
#include "app/DataContainers/MinMaxFloat.h"
#include "engine/tween/Ease.h"

namespace Quarvin::Ostrand::DataContainers {

class TankAnimSettings {
    ENGINE_RECORD(TankAnimSettings)
public:
    static void Describe(Engine::TypeBuilder<TankAnimSettings>& type) {
        type.Field("lvlUpScaleVal1", &TankAnimSettings::lvlUpScaleVal1)
            .Field("lvlUpScaleTime1", &TankAnimSettings::lvlUpScaleTime1)
            .Field("lvlUpScaleEase1", &TankAnimSettings::lvlUpScaleEase1)
            .Field("lvlUpScaleVal2", &TankAnimSettings::lvlUpScaleVal2)
            .Field("lvlUpScaleTime2", &TankAnimSettings::lvlUpScaleTime2)
            .Field("lvlUpScaleEase2", &TankAnimSettings::lvlUpScaleEase2)
            .Field("lvlUpScaleCommon", &TankAnimSettings::lvlUpScaleCommon)
            .Field("lvlUpScaleMerged", &TankAnimSettings::lvlUpScaleMerged)
            .Field("moveAnimVal", &TankAnimSettings::moveAnimVal)
            .Field("moveAnimTime", &TankAnimSettings::moveAnimTime)
            .Field("minMaxRndMoveAnimDelay", &TankAnimSettings::minMaxRndMoveAnimDelay)
            .Field("shootForce", &TankAnimSettings::shootForce)
            .Field("shootTime", &TankAnimSettings::shootTime)
            .Field("shootVibrato", &TankAnimSettings::shootVibrato)
            .Field("shootElasticity", &TankAnimSettings::shootElasticity)
            .Field("hitValue", &TankAnimSettings::hitValue)
            .Field("hitTime", &TankAnimSettings::hitTime);
    }

    // LVL UP
    float lvlUpScaleVal1 = 0;
    float lvlUpScaleTime1 = 0;
    Engine::Ease lvlUpScaleEase1 = Engine::Ease::Linear;
    float lvlUpScaleVal2 = 0;
    float lvlUpScaleTime2 = 0;
    Engine::Ease lvlUpScaleEase2 = Engine::Ease::Linear;
    float lvlUpScaleCommon = 0;
    float lvlUpScaleMerged = 0;
    // MOVE
    float moveAnimVal = 0;
    float moveAnimTime = 0;
    MinMaxFloat minMaxRndMoveAnimDelay;
    // SHOOT
    float shootForce = 0;
    float shootTime = 0;
    int shootVibrato = 0;
    float shootElasticity = 0;
    // WAS HIT
    float hitValue = 0;
    float hitTime = 0;
};

} // namespace Quarvin::Ostrand::DataContainers
