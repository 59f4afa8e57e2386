/*
 * Maps the settings' fields to their JSON names and, in Apply, turns the loaded layer list into
 * LayerMask definitions.
 */
#include "engine/assets/ProjectSettings.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"

namespace Engine {

// The strings are the member names in the content file; config files are read with unknown members
// refused, so renaming one here breaks files that use the old name.
void ProjectSettings::Layer::Describe(TypeBuilder<Layer>& type) {
    type.Field("index", &Layer::index).Field("name", &Layer::name);
}

void ProjectSettings::Describe(TypeBuilder<ProjectSettings>& type) {
    type.Field("productName", &ProjectSettings::productName)
        .Field("layers", &ProjectSettings::layers)
        .Field("applicationIdentifier", &ProjectSettings::applicationIdentifier)
        .Field("storeAddress", &ProjectSettings::storeAddress);
}

const ProjectSettings* ProjectSettings::Apply(std::string_view path) {
    const ProjectSettings* settings = Resources::Load<ProjectSettings>(path);
    if (!settings) return nullptr;
    for (const Layer& layer : settings->layers) {
        // Checked and defined one by one: if the third layer is refused, the first two stay
        // defined. Index 8 with a name passes, index 7 throws.
        if (layer.index < 8 || layer.index > 31 || layer.name.empty())
            throw AssetError(std::string(path) + ".json: layer " + std::to_string(layer.index) + " \"" +
                             layer.name + "\": expected a named user layer 8..31");
        LayerMask::DefineLayer(layer.index, layer.name);
    }
    return settings;
}

ENGINE_REGISTER(ProjectSettings);
ENGINE_REGISTER(ProjectSettings::Layer);
ENGINE_SERIALIZABLE(std::vector<ProjectSettings::Layer>);

} // namespace Engine
