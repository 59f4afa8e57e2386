// The screen stack's hot paths, headless: showing and closing a screen whose copy the pool
// "GuiPool" made in advance (CPU time of each call; glyphs rasterised once the first show has been
// drawn), and a frame while a screen cross-fades (heap allocations per frame, counted by the
// replaced operator new).
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/pool/SpawnPool.h"
#include "engine/pool/SpawnPools.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/common/MPool.h"
#include "gui/Canvases/StaticCanvas.h"
#include "gui/GuiController.h"
#include "gui/MGui.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Bench {

using namespace Quarvin::Gui;

class BenchScreen final : public GuiController {
    ENGINE_TYPE(BenchScreen, GuiController)
public:
    BenchScreen() = default;
    using GuiController::currentAnimationCoroutine;
};

class BenchPanel final : public GuiController {
    ENGINE_TYPE(BenchPanel, GuiController)
public:
    BenchPanel() = default;
};

ENGINE_REGISTER(BenchScreen);
ENGINE_REGISTER(BenchPanel);

template <class V> void Set(Engine::Component& component, const char* name, V value) {
    *static_cast<V*>(component.GetType().FindField(name)->address(dynamic_cast<void*>(&component))) = value;
}

Engine::RectTransform& Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                             Engine::Vector2 size) {
    auto* rect = object.AddComponent<Engine::RectTransform>();
    rect->anchorMin(anchorMin);
    rect->anchorMax(anchorMax);
    rect->sizeDelta(size);
    return *rect;
}

// The game scene's interface: a screen template of a background, 12 icons and 8 labels, a panel,
// both preloaded in "GuiPool", and the stack started with the panel shown.
struct Interface {
    Interface() {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::GameObject* templates = Engine::GameObject::Create("Templates");
        templates->SetActive(false);
        Engine::GameObject* screen = Template<BenchScreen>(*templates, "BenchScreen");
        screen->AddComponent<Engine::Image>()->color({0.2f, 0.5f, 0.2f, 1});
        for (int i = 0; i < 12; ++i) {
            Engine::GameObject* icon = Engine::GameObject::Create("Icon", &screen->transform());
            Place(*icon, {0.1f + 0.07f * i, 0.5f}, {0.1f + 0.07f * i, 0.5f}, {60, 60});
            icon->AddComponent<Engine::Image>();
        }
        for (int i = 0; i < 8; ++i) {
            Engine::GameObject* line = Engine::GameObject::Create("Label", &screen->transform());
            Place(*line, {0.5f, 0.1f * (i + 1)}, {0.5f, 0.1f * (i + 1)}, {600, 80});
            auto* text = line->AddComponent<Engine::Text>();
            text->fontSize(48);
            text->text("Level " + std::to_string(i + 1) + " reward 1250");
        }
        Template<BenchPanel>(*templates, "BenchPanel");

        Engine::SpawnPool& game = Engine::SpawnPools::Create("SpawnPool");
        Engine::SpawnPool* gui = nullptr;
        {
            Engine::Runtime::ActivationBatch batch;
            gui = Engine::GameObject::Create("Gui")->AddComponent<Engine::SpawnPool>();
            gui->PoolName("GuiPool");
            for (Engine::Transform* t : templates->transform().Children())
                gui->AddPreload({Engine::Ref<Engine::GameObject>(&t->gameObject()), 1});
        }
        Engine::GameObject* pools = Engine::GameObject::Create("Pools");
        pools->SetActive(false);
        auto* mpool = pools->AddComponent<Selvane::Common::Modules::Pool::MPool>();
        Set(*mpool, "_spawnPool", Engine::Ref<Engine::SpawnPool>(&game));
        Set(*mpool, "_guiPool", Engine::Ref<Engine::SpawnPool>(gui));
        pools->SetActive(true);

        Engine::GameObject* holder = Engine::GameObject::Create("MGui");
        holder->SetActive(false);
        Engine::GameObject* canvasObject = Engine::GameObject::Create("StaticCanvas", &holder->transform());
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::CanvasScaler>();
        canvasObject->AddComponent<Engine::CanvasGroup>();
        auto* canvas = canvasObject->AddComponent<Canvases::StaticCanvas>();
        stack = holder->AddComponent<MGui>();
        Set(*stack, "_staticCanvas", Engine::Ref<Canvases::StaticCanvas>(canvas));
        holder->SetActive(true);
        stack->Show<BenchPanel>(DisplayMode::Persistent);
        runtime.RunFrames(30);
    }
    template <class T> Engine::GameObject* Template(Engine::GameObject& holder, const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &holder.transform());
        Place(*object, {0, 0}, {1, 1}, {0, 0});
        auto* group = object->AddComponent<Engine::CanvasGroup>();
        Set(*object->AddComponent<T>(), "m_CanvasGroup", Engine::Ref<Engine::CanvasGroup>(group));
        return object;
    }

    Engine::Runtime runtime;
    MGui* stack = nullptr;
};

// A show of the preloaded screen (its close, without animation, untimed).
void ShowFromPreloadedPool(benchmark::State& state) {
    Interface ui;
    for (auto _ : state) {
        GuiControllerBase* screen = ui.stack->Show<BenchScreen>(DisplayMode::Screen);
        state.PauseTiming();
        ui.stack->Close(screen, false);
        state.ResumeTiming();
    }
}
BENCHMARK(ShowFromPreloadedPool)->Unit(benchmark::kMicrosecond);

// A close without animation, back into the pool (its show untimed).
void CloseIntoThePool(benchmark::State& state) {
    Interface ui;
    for (auto _ : state) {
        state.PauseTiming();
        GuiControllerBase* screen = ui.stack->Show<BenchScreen>(DisplayMode::Screen);
        state.ResumeTiming();
        ui.stack->Close(screen, false);
    }
}
BENCHMARK(CloseIntoThePool)->Unit(benchmark::kMicrosecond);

// Show, a drawn frame, close and a frame: after the first round the labels' glyphs are in the
// atlas, so no show rasterises any again.
void ShowDrawClose(benchmark::State& state) {
    Interface ui;
    ui.runtime.Step();
    GuiControllerBase* first = ui.stack->Show<BenchScreen>(DisplayMode::Screen);
    ui.runtime.Step();
    ui.stack->Close(first, false);
    ui.runtime.Step();
    Engine::Font& font = *Engine::Font::Default();
    const int glyphs = font.rasterisedGlyphs();
    for (auto _ : state) {
        GuiControllerBase* screen = ui.stack->Show<BenchScreen>(DisplayMode::Screen);
        ui.runtime.Step();
        ui.stack->Close(screen, false);
        ui.runtime.Step();
    }
    state.counters["glyphsRasterised"] = font.rasterisedGlyphs() - glyphs;
}
BENCHMARK(ShowDrawClose)->Unit(benchmark::kMicrosecond);

// One engine frame while the shown screen cross-fades; the open is started again (outside the
// count) whenever it has ended.
void CrossFadeFrame(benchmark::State& state) {
    Interface ui;
    auto* screen = ui.stack->Show<BenchScreen>(DisplayMode::Screen);
    ui.runtime.RunFrames(2);
    long long allocations = 0;
    for (auto _ : state) {
        if (!screen->currentAnimationCoroutine.IsRunning()) {
            state.PauseTiming();
            screen->AnimateOpen();
            ui.runtime.Step(); // the fade's first step
            state.ResumeTiming();
        }
        const long long before = TestSupport::Allocations();
        ui.runtime.Step();
        allocations += TestSupport::Allocations() - before;
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(CrossFadeFrame)->Unit(benchmark::kMicrosecond);

} // namespace Bench

BENCHMARK_MAIN();
