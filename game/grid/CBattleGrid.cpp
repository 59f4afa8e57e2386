/*
 * When the grid is created, collects the cells among its children and numbers them.
 */
#include "game/grid/CBattleGrid.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/studio/U.h"
#include "game/grid/CCell.h"

ENGINE_REGISTER(Quarvin::Pavrel::Components::CBattleGrid);

namespace Quarvin::Pavrel::Components {

void CBattleGrid::OnComponentCreation() {
    cells.clear();
    for (CCell* cell : GetComponentsInChildren<CCell>())
        cells.emplace_back(cell);
    // Has to follow the fill, since ids are list positions: the first cell found gets 0, the third
    // gets 2.
    InitCellIds();
}

void CBattleGrid::InitCellIds() {
    Engine::Debug::Log(Engine::Format("<color=# {0}> cells.Count {1} </color>",
                                      U::C::c.at(Ostrand::DataContainers::EC::yellow), cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->id = static_cast<int>(i);
}

} // namespace Quarvin::Pavrel::Components
