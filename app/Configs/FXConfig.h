/*
 * Keeps one template reference per effect and gives each to the engine under its member name, so
 * that an asset can fill it. There is no logic here: code that wants an effect reads the public
 * member directly. A new effect takes both a member and a Field call.
 */
#pragma once
// The particle-effect templates, each with a particle system on its root.
#include "engine/assets/ScriptableObject.h"
#include "engine/core/GameObject.h"

namespace Quarvin::Ostrand::Configs {

class FXConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(FXConfig, Engine::ScriptableObject)
public:
    FXConfig() = default;
    static void Describe(Engine::TypeBuilder<FXConfig>& type) {
        // All thirteen members have the same type, so a string paired with the wrong member would
        // still compile and show one effect in place of another.
        type.Field("FX_NewSign", &FXConfig::FX_NewSign)
            .Field("FX_NewUnit", &FXConfig::FX_NewUnit)
            .Field("FX_Merger", &FXConfig::FX_Merger)
            .Field("FX_ShotRegular", &FXConfig::FX_ShotRegular)
            .Field("FX_ShotSplash", &FXConfig::FX_ShotSplash)
            .Field("FX_Hit", &FXConfig::FX_Hit)
            .Field("FX_Explosion", &FXConfig::FX_Explosion)
            .Field("FX_DeathCoin", &FXConfig::FX_DeathCoin)
            .Field("FX_Explosion_Floor", &FXConfig::FX_Explosion_Floor)
            .Field("FX_Explosion_Small_Tank", &FXConfig::FX_Explosion_Small_Tank)
            .Field("FX_Explosion_Big_Tank", &FXConfig::FX_Explosion_Big_Tank)
            .Field("FX_TankAppear", &FXConfig::FX_TankAppear)
            .Field("FX_Explosion_Player_Tanks", &FXConfig::FX_Explosion_Player_Tanks);
    }

    // None of these references is set in a fresh config; they come from the asset. The type is a
    // plain GameObject, so the compiler does not check that the root has a particle system.
    Engine::Ref<Engine::GameObject> FX_NewSign;
    Engine::Ref<Engine::GameObject> FX_NewUnit;
    Engine::Ref<Engine::GameObject> FX_Merger;
    Engine::Ref<Engine::GameObject> FX_ShotRegular;
    Engine::Ref<Engine::GameObject> FX_ShotSplash;
    Engine::Ref<Engine::GameObject> FX_Hit;
    Engine::Ref<Engine::GameObject> FX_Explosion;
    Engine::Ref<Engine::GameObject> FX_DeathCoin;
    Engine::Ref<Engine::GameObject> FX_Explosion_Floor;
    Engine::Ref<Engine::GameObject> FX_Explosion_Small_Tank;
    Engine::Ref<Engine::GameObject> FX_Explosion_Big_Tank;
    Engine::Ref<Engine::GameObject> FX_TankAppear;
    Engine::Ref<Engine::GameObject> FX_Explosion_Player_Tanks;
};

} // namespace Quarvin::Ostrand::Configs
