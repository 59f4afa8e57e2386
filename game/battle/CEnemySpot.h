#pragma once
// An enemy spot on the column's path: its spawn places, its live enemies and its chest reward.
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Ostrand {
class TankAnimConfigFromChest;
}

namespace Quarvin::Pavrel::Components {

class CChest;
class CSpawnPlace;
class CTank;

class CEnemySpot final : public Tarnix::Core::EntityComponent<CEnemySpot> {
    ENGINE_TYPE(CEnemySpot, Tarnix::Core::EntityComponent<CEnemySpot>)
public:
    CEnemySpot() = default;
    static void Describe(Engine::TypeBuilder<CEnemySpot>& type);

    float tankPercent = 0;     // chance of the chest reward
    float tankTypePercent = 0; // chance that the chest's tank is ot rather than aoe
    float spawnTankDelay = 0;  // seconds from the clearing to the chest tank's start
    float delayFollowSpeedAfterKill = 1.5f;
    Engine::Ref<CChest> chest;
    Engine::Ref<Ostrand::TankAnimConfigFromChest> fakeTankAnimCfg;
    bool withBoss = false; // set at creation: a spawn place is a boss's
    float distanceToPlayer = 0;
    std::vector<Engine::Ref<CSpawnPlace>> spawnPlaces;       // at creation, in hierarchy order
    Engine::ReactiveCollection<Engine::Ref<CTank>> tankList; // the live enemies
    Engine::Ref<Engine::Transform> tr;                       // cached at creation
    Engine::Ref<Engine::Transform> camPivot;
    Engine::Ref<Engine::Transform> container; // parent of the spawned enemies
    Engine::Ref<Engine::Transform> circleTr;
    Engine::ReactiveProperty<bool> Dead{false}; // cleared; never false again
    Engine::ReactiveCommand<> Spawned;
    Engine::Tween takeLootDelayTween;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
