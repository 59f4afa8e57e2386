#pragma once
// The game's project-wide settings, kept as content ("ProjectSettings.json" at the assets root):
// the names of its physics layers, the product name its window shows, the package name the game
// is known by in the app store and the store's address (an https origin). The engine names no
// layer of its own beyond the built-in ones, so content that uses a game layer ("tank") can only
// be read once these are applied.
//     {"class": "Engine.ProjectSettings", "productName": "Tank Merge",
//      "layers": [{"index": 8, "name": "tank"}]}
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Types.h"

#include <string>
#include <vector>

namespace Engine {

class ProjectSettings final : public ScriptableObject {
    ENGINE_TYPE(ProjectSettings, ScriptableObject)
public:
    struct Layer {
        ENGINE_RECORD(Layer)
    public:
        static void Describe(TypeBuilder<Layer>& type);
        int index = 0;
        std::string name;
    };

    ProjectSettings() = default;
    static void Describe(TypeBuilder<ProjectSettings>& type);

    // Loads the settings at `path` under the resources root and defines their layers; null (and
    // nothing defined) when the file is missing. A broken file throws AssetError; a layer index
    // outside 8..31 (the user layers) is an AssetError naming it.
    static const ProjectSettings* Apply(std::string_view path = "ProjectSettings");

    std::string productName;
    std::vector<Layer> layers;
    std::string applicationIdentifier; // the package name, "com.studio.game"
    std::string storeAddress;          // the app store's origin, "https://store.example"
};

} // namespace Engine
