#pragma once
// Fills every enemy spot of a loaded level: one enemy per spawn place, from the tank template of
// the place's kind and level or the boss template of its boss id, turned to face world -Z, marked
// an enemy of the place's unit type, given its stats row, body material and kill money, and
// entered into the level's enemies and the spot's own list (a boss first).
// Bad level data is reported with one error naming the level and the object, and skipped: a
// place without a template or stats row spawns nothing and leaves the spot's places; a spot left
// without places (or that had none) leaves the container's spots, so that the column, which
// visits the container's spots, never waits at a spot that cannot be cleared.
#include "app/DataContainers/UnitStats.h"
#include "engine/render/Material.h"
#include "framework/ecs/OnComponentSystem.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CPlayer.h"
#include "game/battle/CSpawnPlace.h"
#include "game/grid/CTank.h"

#include <string>

namespace Quarvin::Ostrand {
class EconomyConfig;
class ItemVisualConfig;
class TankMaterialsConfig;
namespace AppManagers {
class MCamera;
class MConfig;
class MData;
class MGame;
class MInput;
class MVibrations;
class MWorld;
} // namespace AppManagers
namespace DataContainers {
class CLevelData;
}
namespace _Scripts::_Managers {
class MEconomyHelper;
class MGridHelper;
} // namespace _Scripts::_Managers
} // namespace Quarvin::Ostrand
namespace Selvane::Common::Modules::Pool {
class MPool;
}

namespace Quarvin::Pavrel::Systems {

class SBattleContainer final : public Tarnix::Core::OnComponentSystem<Components::CBattleContainer> {
    ENGINE_TYPE(SBattleContainer, Tarnix::Core::OnComponentSystem<Components::CBattleContainer>)
public:
    SBattleContainer() = default;

    // Every spot of the container, in list order.
    void SpawnEnemies(Components::CBattleContainer& bc);
    void Spawn(Components::CEnemySpot& spot, Components::CBattleContainer& bc);
    // The place's stats row (shared, not a copy); null when the tables have none.
    const Ostrand::DataContainers::UnitStats* FindStats(const Components::CSpawnPlace& place) const;
    // The template's tank record; null for unit type none or a kind, level or boss id without one.
    Components::CTank* GetTankPrefab(const Components::CSpawnPlace& place) const;
    void SetMaterialByUnitType(Components::CTank& tank);
    void SetBodyMaterial(Components::CTank& tank, Engine::Material* mat);

protected:
    Engine::Task<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CBattleContainer& bc) override;

private:
    // One enemy for the place under the spot; false (reported) when the place cannot have one.
    bool SpawnAt(Components::CSpawnPlace& place, Components::CEnemySpot& spot, Components::CBattleContainer& bc);
    void PutBossFirst(Components::CEnemySpot& spot);
    void ReportSkipped(const std::string& what, const std::string& why) const;

    Engine::Ref<Ostrand::AppManagers::MData> _data;
    Engine::Ref<Ostrand::AppManagers::MGame> _mGame;
    Engine::Ref<Ostrand::AppManagers::MConfig> _config;
    Engine::Ref<Ostrand::AppManagers::MCamera> _camera;
    Engine::Ref<Ostrand::AppManagers::MInput> _input;
    Engine::Ref<Ostrand::AppManagers::MWorld> _mWorld;
    Engine::Ref<Selvane::Common::Modules::Pool::MPool> _pool;
    Engine::Ref<Ostrand::AppManagers::MVibrations> _vibro;
    Engine::Ref<Ostrand::EconomyConfig> _economy;
    Engine::Ref<Ostrand::TankMaterialsConfig> _tankMaterials;
    Engine::Ref<Ostrand::ItemVisualConfig> _itemVisual;
    Engine::Ref<Ostrand::_Scripts::_Managers::MGridHelper> gridHelper;
    Engine::Ref<Ostrand::_Scripts::_Managers::MEconomyHelper> economyHelper;

    // From the latest registration.
    Engine::Ref<Ostrand::DataContainers::CLevelData> lvl;
    Engine::Ref<Components::CPlayer> player;
};

} // namespace Quarvin::Pavrel::Systems
