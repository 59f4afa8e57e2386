#pragma once
// A saved grid cell: which cell (its id in the grid's cell list), the level and the kind of its tank.
#include "app/DataContainers/ETankType.h"
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::DataContainers {

class CellData {
    ENGINE_RECORD(CellData)
public:
    static void Describe(Engine::TypeBuilder<CellData>& type) {
        type.Field("id", &CellData::id).Field("lvl", &CellData::lvl).Field("type", &CellData::type);
    }

    CellData() = default;

    int id = 0;
    int lvl = 0; // 1 or more in the entries the game writes
    ETankType type = ETankType::ot;

    bool operator==(const CellData&) const = default;
};

} // namespace Quarvin::Ostrand::DataContainers
