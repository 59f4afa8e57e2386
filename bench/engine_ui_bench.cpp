// The interface's per-frame cost, headless: an interface of 200 elements (images and labels in
// panels) laid out, rebuilt where it changed and placed into the draw lists. Counters: glyphs
// rasterised and heap allocations during the measured frames (both should stay at 0 while the
// labels do not change). The drawing cases draw the same interface on the offscreen display (Mesa's
// software rasteriser) and give the median frame and its draw calls.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CountingAllocator.h"

#include "DrawnFrames.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

RectTransform& Place(GameObject& object, Vector2 position, Vector2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin(Vector2(0));
    rect->anchorMax(Vector2(0));
    rect->sizeDelta(size);
    rect->anchoredPosition(position);
    return *rect;
}

// Panels, each a sliced background and 4 images and 5 labels: 20 of them make 200 elements.
struct Interface {
    std::vector<Text*> labels;
    explicit Interface(Transform& canvas, int panels = 20) {
        for (int p = 0; p < panels; ++p) {
            GameObject* panel = GameObject::Create("panel", &canvas);
            Place(*panel, {60.0f + (p % 4) * 250, 100.0f + (p / 4) * 350}, {240, 340});
            auto* background = panel->AddComponent<Image>();
            background->sprite(Sprites::RoundedRect());
            background->type(Image::Type::Sliced);
            for (int i = 0; i < 4; ++i) {
                GameObject* icon = GameObject::Create("icon", &panel->transform());
                Place(*icon, {20.0f + i * 50, 20}, {40, 40});
                icon->AddComponent<Image>()->color({1, 0.8f, 0.2f, 1});
            }
            for (int i = 0; i < 5; ++i) {
                GameObject* line = GameObject::Create("label", &panel->transform());
                Place(*line, {10, 80.0f + i * 50}, {220, 44});
                auto* text = line->AddComponent<Text>();
                text->fontSize(30);
                text->text("Level " + std::to_string(p * 5 + i + 1));
                labels.push_back(text);
            }
        }
    }
};

class Frame {
public:
    Frame() {
        Screen::SetResolution(1080, 1920);
        GameObject* root = GameObject::Create("canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->scaleFactor(1);
        ui = std::make_unique<Interface>(root->transform());
        runtime.Step(); // the first frame builds every mesh and rasterises the glyphs
    }
    Runtime runtime;
    std::unique_ptr<Interface> ui;
};

// Layout and draw of the unchanged interface: one canvas update.
void UnchangedInterface(benchmark::State& state) {
    Frame frame;
    Font& font = *Font::Default();
    const int glyphs = font.rasterisedGlyphs();
    const long long before = TestSupport::Allocations();
    for (auto _ : state)
        Canvas::ForceUpdateCanvases();
    state.counters["glyphsRasterised"] = font.rasterisedGlyphs() - glyphs;
    state.counters["allocationsPerFrame"] = benchmark::Counter(
        static_cast<double>(TestSupport::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UnchangedInterface)->Unit(benchmark::kMicrosecond);

// The same in a whole engine frame (update, the canvas update at the end of the frame).
void UnchangedInterfaceFrame(benchmark::State& state) {
    Frame frame;
    const long long before = TestSupport::Allocations();
    for (auto _ : state)
        frame.runtime.Step();
    state.counters["allocationsPerFrame"] = benchmark::Counter(
        static_cast<double>(TestSupport::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(UnchangedInterfaceFrame)->Unit(benchmark::kMicrosecond);

// Ten labels (money, power) change text every frame, with letters already in the atlas.
void TenCountersChanging(benchmark::State& state) {
    Frame frame;
    Font& font = *Font::Default();
    const int glyphs = font.rasterisedGlyphs();
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i)
            frame.ui->labels[static_cast<std::size_t>(i)]->text("Level " + std::to_string(++value % 100));
        Canvas::ForceUpdateCanvases();
    }
    state.counters["glyphsRasterised"] = font.rasterisedGlyphs() - glyphs;
}
BENCHMARK(TenCountersChanging)->Unit(benchmark::kMicrosecond);

// Drawing alone (the canvases updated once before): the renderer's frame at the game's 540 x 960,
// waited for. With no panels the frame still clears and resolves the screen; the difference of the
// two medians is what the interface's drawing costs.
void DrawnInterface(benchmark::State& state) {
    Runtime runtime;
    std::unique_ptr<RenderSystem> renderer = BenchSupport::OpenHeadless(state);
    if (!renderer) return;
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->scaleFactor(1);
    Interface ui(root->transform(), static_cast<int>(state.range(0)));
    runtime.RunFrames(3);
    BenchSupport::TimeFrames(state, *renderer, [&] { renderer->RenderFrame(); });
}
BENCHMARK(DrawnInterface)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace

BENCHMARK_MAIN();
