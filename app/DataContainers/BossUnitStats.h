#pragma once
// A boss's stats: the row whose bossId matches a boss spawn place; the same id picks the boss model.
#include "app/DataContainers/UnitStats.h"

namespace Quarvin::Ostrand::DataContainers {

class BossUnitStats {
    ENGINE_RECORD(BossUnitStats)
public:
    static void Describe(Engine::TypeBuilder<BossUnitStats>& type) {
        type.Field("bossId", &BossUnitStats::bossId).Field("stats", &BossUnitStats::stats);
    }

    int bossId = 0;
    UnitStats stats;
};

} // namespace Quarvin::Ostrand::DataContainers
