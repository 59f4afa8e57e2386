#pragma once
// The level's enemy container: every enemy spot, and the live tanks of both sides.
#include "engine/rx/ReactiveCollection.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CEnemySpot;
class CTank;

class CBattleContainer final : public Tarnix::Core::EntityComponent<CBattleContainer> {
    ENGINE_TYPE(CBattleContainer, Tarnix::Core::EntityComponent<CBattleContainer>)
public:
    CBattleContainer() = default;

    // Every active enemy spot of the scene when the container is created.
    std::vector<Engine::Ref<CEnemySpot>> EnemySpotsList;
    Engine::ReactiveCollection<Engine::Ref<CTank>> playersList;
    Engine::ReactiveCollection<Engine::Ref<CTank>> enemiesList;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
