/*
 * Pairs two settings records held by value, so each button has its three looks even in a fresh
 * config, before content sets the sprites and materials inside.
 */
#pragma once
// The looks of the two buy buttons.
#include "app/Configs/UiBuyBtnSettings.h"
#include "engine/assets/ScriptableObject.h"

namespace Quarvin::Ostrand {

class UiBuyBtnConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(UiBuyBtnConfig, Engine::ScriptableObject)
public:
    UiBuyBtnConfig() = default;
    static void Describe(Engine::TypeBuilder<UiBuyBtnConfig>& type) {
        type.Field("ot", &UiBuyBtnConfig::ot).Field("aoe", &UiBuyBtnConfig::aoe);
    }

    UiBuyBtnSettings ot;
    UiBuyBtnSettings aoe;
};

} // namespace Quarvin::Ostrand
