#pragma once
// The tank templates: the template of level n at index n - 1, so a list's length is its kind's
// highest level; bosses by boss id.
#include "engine/assets/ScriptableObject.h"
#include "game/grid/CItem.h"

#include <vector>

namespace Quarvin::Ostrand {

class ItemVisualConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(ItemVisualConfig, Engine::ScriptableObject)
public:
    ItemVisualConfig() = default;
    static void Describe(Engine::TypeBuilder<ItemVisualConfig>& type) {
        type.Field("otItems", &ItemVisualConfig::otItems)
            .Field("aoeItems", &ItemVisualConfig::aoeItems)
            .Field("bossPrefabs", &ItemVisualConfig::bossPrefabs);
    }

    std::vector<Engine::Ref<Pavrel::Components::CItem>> otItems;
    std::vector<Engine::Ref<Pavrel::Components::CItem>> aoeItems;
    std::vector<Engine::Ref<Pavrel::Components::CItem>> bossPrefabs;
};

} // namespace Quarvin::Ostrand
