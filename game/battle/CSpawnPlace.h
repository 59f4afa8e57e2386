#pragma once
// One enemy spawn place of a spot: a normal enemy of a kind and level, or a boss by id.
#include "app/DataContainers/EUnitType.h"
#include "app/DataContainers/TypeLvl.h"
#include "engine/core/Transform.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CSpawnPlace final : public Tarnix::Core::EntityComponent<CSpawnPlace> {
    ENGINE_TYPE(CSpawnPlace, Tarnix::Core::EntityComponent<CSpawnPlace>)
public:
    CSpawnPlace() = default;
    static void Describe(Engine::TypeBuilder<CSpawnPlace>& type) {
        type.Field("unitType", &CSpawnPlace::unitType)
            .Field("bossId", &CSpawnPlace::bossId)
            .Field("typeLvl", &CSpawnPlace::typeLvl);
    }

    bool isBoss() const { return unitType == Ostrand::DataContainers::EUnitType::Boss; }
    bool isNormal() const { return unitType == Ostrand::DataContainers::EUnitType::Normal; }

    Ostrand::DataContainers::EUnitType unitType = Ostrand::DataContainers::EUnitType::Normal;
    int bossId = 0;                           // a boss place's model index and stats row
    Ostrand::DataContainers::TypeLvl typeLvl; // a normal place's enemy
    Engine::Ref<Engine::Transform> tr;        // cached at creation: where the enemy stands

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
