#pragma once
// One look of a buy button: its background, icons and the material of its price text.
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace Quarvin::Ostrand {

struct UiBuyBtnData {
    ENGINE_RECORD(UiBuyBtnData)
public:
    static void Describe(Engine::TypeBuilder<UiBuyBtnData>& type) {
        type.Field("btn", &UiBuyBtnData::btn)
            .Field("icon", &UiBuyBtnData::icon)
            .Field("coin", &UiBuyBtnData::coin)
            .Field("price", &UiBuyBtnData::price);
    }

    Engine::Ref<Engine::Sprite> btn;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<Engine::Sprite> coin;
    Engine::Ref<Engine::Material> price;
};

} // namespace Quarvin::Ostrand
