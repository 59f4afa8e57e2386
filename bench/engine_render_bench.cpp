// A frame of 300 lit meshes at the game's 540 x 960 on the offscreen display (Mesa), with the
// sun's shadows and fog: the cost of drawing a busy battle, rasterisation included. Counters: the
// median frame, its draw calls and the heap allocations per frame (a steady frame should make
// none).
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/ui/CountingAllocator.h"

#include "DrawnFrames.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

// 300 cubes, spheres and cylinders on a 20 x 15 field; with `ownMaterials` each renderer draws
// with its own copy (no two can be drawn together), else six materials are shared.
void Frame300LitMeshes(benchmark::State& state, bool ownMaterials) {
    Runtime runtime;
    std::unique_ptr<RenderSystem> renderer = BenchSupport::OpenHeadless(state);
    if (!renderer) return;
    RenderSettings::fog(true);
    RenderSettings::fogMode(FogMode::Linear);
    RenderSettings::fogStartDistance(20);
    RenderSettings::fogEndDistance(60);
    GameObject* sun = GameObject::Create("sun");
    sun->transform().eulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* cam = GameObject::Create("camera");
    cam->transform().position({0, 14, -16});
    cam->transform().eulerAngles({40, 0, 0});
    cam->AddComponent<Camera>();

    std::vector<std::unique_ptr<Material>> palette;
    for (int i = 0; i < 6; ++i) {
        palette.push_back(std::make_unique<Material>());
        palette.back()->color({0.2f + 0.13f * i, 0.8f - 0.1f * i, 0.3f, 1});
    }
    GameObject* ground = GameObject::Create("ground");
    ground->transform().localScale({3, 1, 3});
    ground->AddComponent<MeshFilter>()->primitive("Plane");
    ground->AddComponent<MeshRenderer>()->sharedMaterial(palette[0].get());
    const char* shapes[] = {"Cube", "Sphere", "Cylinder"};
    Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("mesh");
        go->transform().position(
            {static_cast<float>(i % 20) - 9.5f, 0.5f, static_cast<float>(i / 20) - 5.0f});
        go->transform().eulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        go->transform().localScale(Vector3(0.6f));
        go->AddComponent<MeshFilter>()->primitive(shapes[i % 3]);
        auto* r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial(palette[static_cast<std::size_t>(i % 6)].get());
        if (ownMaterials) r->material()->color({Random::value(), Random::value(), Random::value(), 1});
    }
    runtime.RunFrames(3);
    BenchSupport::TimeFrames(state, *renderer, [&] { runtime.Step(); });
    state.counters["renderers"] = renderer->LastFrame().renderers;
    RenderSettings::Reset();
}

void BM_Frame300LitMeshesSharedMaterials(benchmark::State& state) {
    Frame300LitMeshes(state, false);
}
void BM_Frame300LitMeshesOwnMaterials(benchmark::State& state) {
    Frame300LitMeshes(state, true);
}
BENCHMARK(BM_Frame300LitMeshesSharedMaterials)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Frame300LitMeshesOwnMaterials)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
