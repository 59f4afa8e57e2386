#pragma once
// One row of a stats table: a tank's stats by kind and level. Rows are found by (type, lvl); a
// fresh row is (ot, 0), which no table holds, so code that fills a row sets both.
#include "app/DataContainers/ETankType.h"
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::DataContainers {

class UnitStats {
    ENGINE_RECORD(UnitStats)
public:
    static void Describe(Engine::TypeBuilder<UnitStats>& type) {
        type.Field("type", &UnitStats::type)
            .Field("lvl", &UnitStats::lvl)
            .Field("range", &UnitStats::range)
            .Field("scale", &UnitStats::scale)
            .Field("health", &UnitStats::health)
            .Field("damage", &UnitStats::damage)
            .Field("aoeRadius", &UnitStats::aoeRadius)
            .Field("attackTime", &UnitStats::attackTime)
            .Field("barrelRotateSpeed", &UnitStats::barrelRotateSpeed)
            .Field("bulletHeight", &UnitStats::bulletHeight)
            .Field("bulletFlyTime", &UnitStats::bulletFlyTime);
    }

    ETankType type = ETankType::ot;
    int lvl = 0;          // 1 and up in the tables
    float range = 0;      // targets are picked within this distance
    float scale = 0;      // of the tank's model
    int health = 0;       // of one tank; the player's column sums them
    float damage = 0;     // of one shot before the enemy scaling; the player's power sums it
    float aoeRadius = 0;  // within which an area bullet deals its damage
    float attackTime = 0; // seconds between two shots
    float barrelRotateSpeed = 0;
    float bulletHeight = 0;  // of the bullet's arc
    float bulletFlyTime = 0; // seconds

    bool operator==(const UnitStats&) const = default;
};

} // namespace Quarvin::Ostrand::DataContainers
