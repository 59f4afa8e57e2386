#pragma once
// The three looks of one buy button, chosen by its state (EUpgradeBtnState).
#include "app/Configs/UiBuyBtnData.h"

namespace Quarvin::Ostrand {

struct UiBuyBtnSettings {
    ENGINE_RECORD(UiBuyBtnSettings)
public:
    static void Describe(Engine::TypeBuilder<UiBuyBtnSettings>& type) {
        type.Field("colored", &UiBuyBtnSettings::colored)
            .Field("grayscale", &UiBuyBtnSettings::grayscale)
            .Field("maxLevel", &UiBuyBtnSettings::maxLevel);
    }

    UiBuyBtnData colored;   // affordable
    UiBuyBtnData grayscale; // not affordable, or no free cell
    UiBuyBtnData maxLevel;
};

} // namespace Quarvin::Ostrand
