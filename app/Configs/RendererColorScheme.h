#pragma once
// The materials a scheme gives the renderers tagged with an ID (the whole list, in order).
#include "engine/core/Types.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace Quarvin::Ostrand::Configs {

class RendererColorScheme {
    ENGINE_RECORD(RendererColorScheme)
public:
    static void Describe(Engine::TypeBuilder<RendererColorScheme>& type) {
        type.Field("_id", &RendererColorScheme::_id).Field("_materials", &RendererColorScheme::_materials);
    }

    const std::string& ID() const { return _id; }
    const std::vector<Engine::Ref<Engine::Material>>& Materials() const { return _materials; }

private:
    std::string _id = "New renderer id";
    std::vector<Engine::Ref<Engine::Material>> _materials;
};

} // namespace Quarvin::Ostrand::Configs
