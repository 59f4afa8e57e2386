#pragma once
// The saved grid: the two price counters and one entry per occupied cell, stored as one compact
// JSON text ({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0}]}).
#include "game/grid/CellData.h"

#include <vector>

namespace Quarvin::Ostrand::DataContainers {

class GridData {
    ENGINE_RECORD(GridData)
public:
    static void Describe(Engine::TypeBuilder<GridData>& type) {
        type.Field("otPriceId", &GridData::otPriceId)
            .Field("aoePriceId", &GridData::aoePriceId)
            .Field("cellData", &GridData::cellData);
    }

    int otPriceId = 0;  // ot tanks bought so far
    int aoePriceId = 0; // aoe tanks bought so far
    std::vector<CellData> cellData;
};

} // namespace Quarvin::Ostrand::DataContainers
