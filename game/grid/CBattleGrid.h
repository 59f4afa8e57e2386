#pragma once
// The merge grid of a level: its cells in hierarchy order, numbered by their place in the list.
#include "engine/rx/CompositeDisposable.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CCell;

class CBattleGrid final : public Tarnix::Core::EntityComponent<CBattleGrid> {
    ENGINE_TYPE(CBattleGrid, Tarnix::Core::EntityComponent<CBattleGrid>)
public:
    CBattleGrid() = default;

    // The active cells at creation; a cell's index here is its id. Inactive or later cells keep id 0.
    std::vector<Engine::Ref<CCell>> cells;
    Engine::CompositeDisposable buttonDisp; // the grid's two buy-command subscriptions

protected:
    void OnComponentCreation() override;

private:
    void InitCellIds();
};

} // namespace Quarvin::Pavrel::Components
