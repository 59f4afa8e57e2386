/*
 * Gathers the spot's spawn places when the component is created and derives from them whether the
 * spot holds a boss.
 */
#include "game/battle/CEnemySpot.h"

#include "app/Configs/TankAnimConfigFromChest.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CSpawnPlace.h"
#include "game/grid/CChest.h"
#include "game/grid/CTank.h"

ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Ostrand::TankAnimConfigFromChest>);
ENGINE_REGISTER(Quarvin::Pavrel::Components::CEnemySpot);

namespace Quarvin::Pavrel::Components {

void CEnemySpot::Describe(Engine::TypeBuilder<CEnemySpot>& type) {
    type.Field("tankPercent", &CEnemySpot::tankPercent)
        .Field("tankTypePercent", &CEnemySpot::tankTypePercent)
        .Field("spawnTankDelay", &CEnemySpot::spawnTankDelay)
        .Field("delayFollowSpeedAfterKill", &CEnemySpot::delayFollowSpeedAfterKill)
        .Field("fakeTankAnimCfg", &CEnemySpot::fakeTankAnimCfg)
        .Field("camPivot", &CEnemySpot::camPivot)
        .Field("container", &CEnemySpot::container)
        .Field("circleTr", &CEnemySpot::circleTr);
}

void CEnemySpot::OnComponentCreation() {
    tr = &transform();
    spawnPlaces.clear();
    // List and flag start afresh, so a repeated call neither doubles the places nor keeps an old
    // boss mark.
    withBoss = false;
    for (CSpawnPlace* place : GetComponentsInChildren<CSpawnPlace>()) {
        spawnPlaces.emplace_back(place);
        // One boss place is enough: places normal, boss, normal give false, true, true. Once true,
        // the flag stays true and isBoss() is not asked again.
        withBoss = withBoss || place->isBoss();
    }
}

} // namespace Quarvin::Pavrel::Components
