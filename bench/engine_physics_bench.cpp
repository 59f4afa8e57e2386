// Physics queries against a battlefield of 1,000 colliders: rays and sphere overlaps.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace Engine;

namespace {

// 1,000 boxes, spheres and capsules spread over a 60 x 60 field, a third of them on "tank".
void Populate() {
    LayerMask::DefineLayer(8, "tank");
    // The fixed seed makes the field the same in each benchmark. The rays and centres are drawn
    // after this call from the same sequence, so an extra draw here would change them too.
    Random::InitState(11);
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("c");
        go->transform().position(
            {Random::Range(-30.0f, 30.0f), Random::Range(0.0f, 2.0f), Random::Range(-30.0f, 30.0f)});
        go->transform().eulerAngles({0, Random::Range(0.0f, 360.0f), 0});
        // The same remainder picks layer and shape, so the "tank" layer holds just the boxes: i =
        // 0, 3, ... 999, which is 334 of them.
        go->layer(i % 3 == 0 ? LayerMask::NameToLayer("tank") : 0);
        if (i % 3 == 0)
            go->AddComponent<BoxCollider>();
        else if (i % 3 == 1)
            go->AddComponent<SphereCollider>();
        else
            go->AddComponent<CapsuleCollider>();
    }
    // No frame is stepped in these benchmarks, so the poses set above are handed to the physics
    // here, ahead of the first query.
    Physics::SyncTransforms();
}

void BM_Raycast1000(benchmark::State& state) {
    Runtime runtime;
    Populate();
    std::vector<Ray> rays;
    for (int i = 0; i < 256; ++i)
        rays.emplace_back(Vector3(Random::Range(-30.0f, 30.0f), 10.0f, Random::Range(-30.0f, 30.0f)),
                          Vector3(Random::Range(-0.5f, 0.5f), -1.0f, Random::Range(-0.5f, 0.5f)));
    RaycastHit hit;
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        // The mask wraps the index over the 256 rays (256 & 255 is 0), so their number must stay a
        // power of two. At the steepest slant, 20 units drop about 16 from height 10, past the
        // lowest centres at 0.
        hits += Physics::Raycast(rays[i++ & 255], hit, 20.0f, Physics::DefaultRaycastLayers) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000);

void BM_RaycastAcrossTheField(benchmark::State& state) {
    Runtime runtime;
    Populate();
    RaycastHit hit;
    // Starts outside the field's corner and runs along its diagonal at height 1, midway in the
    // range of centres.
    const Ray ray({-40, 1, -40}, {1, 0, 1});
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit));
}
BENCHMARK(BM_RaycastAcrossTheField);

void BM_OverlapSphere1000(benchmark::State& state) {
    Runtime runtime;
    Populate();
    std::array<Ref<Collider>, 50> buffer;
    // Looked up after Populate, which defines the layer's name.
    const int tanks = LayerMask::GetMask({"tank"});
    std::vector<Vector3> centres;
    for (int i = 0; i < 256; ++i)
        centres.emplace_back(Random::Range(-30.0f, 30.0f), 1.0f, Random::Range(-30.0f, 30.0f));
    std::size_t i = 0, found = 0;
    for (auto _ : state)
        found +=
            static_cast<std::size_t>(Physics::OverlapSphereNonAlloc(centres[i++ & 255], 3.0f, buffer, tanks));
    // Mean colliders per query, at most the buffer's 50.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere1000);

} // namespace

BENCHMARK_MAIN();
