/*
 * Holds the settings of two motions, a scaling and a jump, each with its own duration and easing,
 * and gives them to the engine by name. The defaults are 0.25 seconds for the scaling and 1 second
 * for the jump.
 */
#pragma once
// How the tank that comes out of a chest grows and jumps onto its cell. Times in seconds.
#include "engine/assets/ScriptableObject.h"
#include "engine/tween/Ease.h"

namespace Quarvin::Ostrand {

class TankAnimConfigFromChest final : public Engine::ScriptableObject {
    ENGINE_TYPE(TankAnimConfigFromChest, Engine::ScriptableObject)
public:
    TankAnimConfigFromChest() = default;
    static void Describe(Engine::TypeBuilder<TankAnimConfigFromChest>& type) {
        type.Field("startScaleVal", &TankAnimConfigFromChest::startScaleVal)
            .Field("startScaleTime", &TankAnimConfigFromChest::startScaleTime)
            .Field("startScaleEase", &TankAnimConfigFromChest::startScaleEase)
            .Field("jumpTime", &TankAnimConfigFromChest::jumpTime)
            .Field("jumpVal", &TankAnimConfigFromChest::jumpVal)
            .Field("jumpHeight", &TankAnimConfigFromChest::jumpHeight)
            .Field("jumpEase", &TankAnimConfigFromChest::jumpEase);
    }

    float startScaleVal = 1;
    float startScaleTime = 0.25f;
    // OutBack runs a little past the target value and then settles back on it, which gives the
    // growth a small pop.
    Engine::Ease startScaleEase = Engine::Ease::OutBack;
    float jumpTime = 1;
    float jumpVal = 1;
    float jumpHeight = 1.5f;
    // InSine starts slowly and is fastest at the end.
    Engine::Ease jumpEase = Engine::Ease::InSine;
};

} // namespace Quarvin::Ostrand
