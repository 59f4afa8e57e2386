// Applying a colour scheme to a loaded level, as a level change does: the light, the sky, the
// shadows and the fog set, the environment recomputed and every target of the level recoloured.
// On the game scene with its first level loaded (its tagged ground and road), and with a level's
// worth of extra targets on top (images, texts and renderers, a hundred of each, half of them
// matching an entry). Two schemes in turn, so that every set is a change.
#include "app/AppManagers/MColorSchemes.h"
#include "app/Configs/ColorSchemesConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/common/Managers.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Quarvin::Ostrand::AppManagers::MColorSchemes;
using Selvane::Common::ManagersCore::Managers;

// The game's content, with a template of extra targets beside it, and a data folder of its own.
struct Content {
    Content() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "shell-periphery-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::filesystem::copy(TANKMERGE_ASSETS, folder / "content", std::filesystem::copy_options::recursive);
        WriteTargets();
        Engine::PlayerPrefs::Open(folder / "data");
    }
    ~Content() {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        std::filesystem::remove_all(folder);
    }
    void WriteTargets() const {
        Engine::Json children = Engine::Json::array();
        const char* ids[] = {"TopBar", "Unlisted"};
        for (int i = 0; i < 100; ++i) {
            const std::string n = std::to_string(i), id = ids[i % 2];
            children.push_back({{"name", "Image" + n},
                                {"components",
                                 {{{"class", "Engine.RectTransform"}},
                                  {{"class", "Engine.Image"}},
                                  {{"class", "Quarvin.Ostrand.Components.CImageColorScheme"},
                                   {"_id", id},
                                   {"_targetImage", {{"ref", "Targets/Image" + n}}}}}}});
            children.push_back({{"name", "Text" + n},
                                {"components",
                                 {{{"class", "Engine.RectTransform"}},
                                  {{"class", "Engine.Text"}},
                                  {{"class", "Quarvin.Ostrand.Components.CTextColorScheme"},
                                   {"_id", i % 2 ? "Unlisted" : "TopTitle"},
                                   {"_targetText", {{"ref", "Targets/Text" + n}}}}}}});
            children.push_back({{"name", "Renderer" + n},
                                {"components",
                                 {{{"class", "Engine.MeshFilter"}, {"primitive", "Cube"}},
                                  {{"class", "Engine.MeshRenderer"}},
                                  {{"class", "Quarvin.Ostrand.Components.CRendererColorScheme"},
                                   {"_id", i % 2 ? "Unlisted" : "Ground"},
                                   {"_targetRenderer", {{"ref", "Targets/Renderer" + n}}}}}}});
        }
        std::filesystem::create_directories(folder / "content" / "Prefabs");
        std::ofstream(folder / "content" / "Prefabs" / "SchemeTargets.json")
            << Engine::Json{{"objects", {{{"name", "Targets"}, {"children", children}}}}}.dump();
    }
    std::filesystem::path folder;
};

void Apply(benchmark::State& state, bool extraTargets) {
    Engine::Debug::LogEnabled(false);
    Engine::Runtime runtime;
    auto renderer = Engine::RenderSystem::OpenNull(540, 960);
    Content content;
    Engine::Resources::Root(content.folder / "content");
    Engine::ProjectSettings::Apply();
    Engine::SceneManager::LoadScene("Loading");
    // Until the first level is in its scheme.
    auto inScheme = [] {
        return Managers::Resolve<MColorSchemes>() &&
               Managers::Resolve<MColorSchemes>()->CurrentScheme.Value();
    };
    if (!runtime.RunUntil(inScheme, 10)) state.SkipWithError("no level was given a scheme");
    if (extraTargets) {
        Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>("Prefabs/SchemeTargets"));
        runtime.Step();
    }
    MColorSchemes* schemes = Managers::Resolve<MColorSchemes>();
    const auto& all = Engine::Resources::Load<Quarvin::Ostrand::Configs::ColorSchemesConfig>(
                          "ColorSchemes/ColorSchemesConfig")
                          ->ColorSchemes();
    std::size_t next = 1;
    for (auto _ : state) {
        schemes->CurrentScheme.Value(all[next]);
        next = 3 - next; // Desert, Frost, Desert, ...
    }
    // The last scheme applied is on the level's ground, or nothing was measured.
    const Engine::GameObject* ground = Engine::GameObject::Find("Ground");
    const Engine::Material* material =
        ground ? ground->GetComponent<Engine::MeshRenderer>()->sharedMaterial() : nullptr;
    if (!material || material->Name() != all[3 - next]->Name() + "Ground")
        state.SkipWithError("the scheme did not reach the level's ground");
    state.SetLabel("us per scheme applied to the level");
    Engine::Debug::LogEnabled(true);
}

BENCHMARK_CAPTURE(Apply, TheFirstLevel, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Apply, TheFirstLevelWith300MoreTargets, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
