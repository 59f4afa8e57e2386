/*
 * Gathers the templates that battle code makes objects from and names each one to the engine, with
 * no logic of its own.
 */
#pragma once
// The object templates of the battle: bullet, chest, coin, range circle and the hit text.
#include "engine/assets/ScriptableObject.h"
#include "game/battle/CBullet.h"
#include "game/grid/CChest.h"
#include "ui/CCoin.h"

namespace Quarvin::Ostrand::Configs {

class PrefabConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(PrefabConfig, Engine::ScriptableObject)
public:
    PrefabConfig() = default;
    static void Describe(Engine::TypeBuilder<PrefabConfig>& type) {
        type.Field("bulletPrefab", &PrefabConfig::bulletPrefab)
            .Field("chest", &PrefabConfig::chest)
            .Field("coinPrefab", &PrefabConfig::coinPrefab)
            .Field("rangeCircle", &PrefabConfig::rangeCircle)
            .Field("FloatingTextPref", &PrefabConfig::FloatingTextPref);
    }

    // These three refer to a component rather than a bare object, so a reader gets the typed
    // component at once. Each reference type is also listed under ENGINE_SERIALIZABLE in
    // Configs.cpp.
    Engine::Ref<Pavrel::Components::CBullet> bulletPrefab;
    Engine::Ref<Pavrel::Components::CChest> chest;
    Engine::Ref<Pavrel::Components::CCoin> coinPrefab;
    Engine::Ref<Engine::GameObject> rangeCircle;
    Engine::Ref<Engine::GameObject> FloatingTextPref;
};

} // namespace Quarvin::Ostrand::Configs
