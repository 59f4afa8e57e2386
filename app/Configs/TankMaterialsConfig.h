/*
 * Holds material references as plain public data, with Describe binding each member to the name
 * content uses for it.
 */
#pragma once
// The tanks' materials: the player's by kind and level (index level - 1), the enemies' by kind,
// and the bosses'.
#include "engine/assets/ScriptableObject.h"
#include "engine/render/Material.h"

#include <vector>

namespace Quarvin::Ostrand {

class TankMaterialsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(TankMaterialsConfig, Engine::ScriptableObject)
public:
    TankMaterialsConfig() = default;
    static void Describe(Engine::TypeBuilder<TankMaterialsConfig>& type) {
        type.Field("playerMatOt", &TankMaterialsConfig::playerMatOt)
            .Field("playerMatAoe", &TankMaterialsConfig::playerMatAoe)
            .Field("enemyOtMat", &TankMaterialsConfig::enemyOtMat)
            .Field("enemyAoeMat", &TankMaterialsConfig::enemyAoeMat)
            .Field("bossMat", &TankMaterialsConfig::bossMat);
    }

    // A level 1 tank takes element 0 and a level 3 tank element 2, so each list needs an entry for
    // every level its kind can reach; both start empty until content fills them.
    std::vector<Engine::Ref<Engine::Material>> playerMatOt;
    std::vector<Engine::Ref<Engine::Material>> playerMatAoe;
    Engine::Ref<Engine::Material> enemyOtMat;
    Engine::Ref<Engine::Material> enemyAoeMat;
    Engine::Ref<Engine::Material> bossMat;
};

} // namespace Quarvin::Ostrand
