// The interface of a fight frame, headless: a full grid of twelve tanks fighting the largest spot,
// a level label over every tank, the hit-point bars of the column and the enemies, the hit texts
// rising, and the money and the power changing every frame. Each iteration plays one game frame
// (not timed) and then times what the interface does for a frame: the new money and power written
// into their labels, the layout, the rebuilt meshes and the draw lists. Counters: glyphs rasterised
// and the main thread's heap allocations in the timed part (each money change also hands the saved
// data to the store's writer thread, whose work runs beside the frame), after a first round in
// which every figure has been shown.
#include "app/AppManagers/MData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "game/battle/CFloatingText.h"
#include "gui/MGui.h"
#include "tests/engine/ui/CountingAllocator.h"
#include "ui/CTankLevelView.h"
#include "ui/CUiPlayerStats.h"
#include "ui/GameScreen.h"
#include "ui/HudTexts.h"

#include "GameInPlay.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Quarvin::Ostrand::AppManagers::MData;
using Selvane::Common::ManagersCore::Managers;

int GlyphsSoFar() {
    int glyphs = 0;
    for (const Engine::Font* font : {Engine::Font::Default(), Engine::Font::DefaultBold()})
        glyphs += font ? font->rasterisedGlyphs() : 0;
    return glyphs;
}

template <class T> double Active(BenchSupport::GameInPlay& game) {
    return static_cast<double>(game.level->GetComponentsInChildren<T>().size());
}

void FightHud(benchmark::State& state) {
    BenchSupport::GameInPlay game("hud-bench", BenchSupport::FullGridOnTheThirdLevel);
    if (!BenchSupport::FightWithoutEnd(game)) {
        state.SkipWithError("the column did not reach the spot");
        return;
    }
    MData& data = *Managers::Resolve<MData>();
    const auto* screen = Managers::Resolve<Quarvin::Gui::MGui>()
                             ->GuiManager.Value()
                             ->TryGet<Quarvin::Ostrand::Gui::GameScreen>();
    if (!screen) {
        state.SkipWithError("no game screen");
        return;
    }
    Engine::Text& powerLabel = *screen->playerStats->powerText;
    // New money and power every frame, as long as the run's largest figures (five digits, and
    // three with a tenth), so that the first round has shown every length: money through the saved
    // money that every money label follows, the power written into its label as the panel does
    // (setting the game's power would also top up the column's hit points).
    int frame = 0;
    const auto hudFrame = [&] {
        ++frame;
        data.Money.Value(static_cast<float>(10000 + frame * 37 % 89999));
        powerLabel.text(Quarvin::Ostrand::Gui::HudTexts::Power(100 + static_cast<float>(frame % 900) * 0.1f));
        Engine::Canvas::ForceUpdateCanvases();
    };
    const auto gameFrame = [&] {
        BenchSupport::KeepBothSidesAlive(game);
        game.runtime.Step();
    };
    // The first round (15 s): every digit and length shown, the pools and buffers at their size.
    while (frame < 900) {
        gameFrame();
        hudFrame();
    }
    const int glyphs = GlyphsSoFar();
    long long allocations = 0;
    for (auto _ : state) {
        gameFrame();
        const long long before = TestSupport::ThisThreadAllocations();
        const auto start = std::chrono::steady_clock::now();
        hudFrame();
        const auto end = std::chrono::steady_clock::now();
        allocations += TestSupport::ThisThreadAllocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["glyphsRasterised"] = GlyphsSoFar() - glyphs;
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // What the interface held at the end: the labels over the tanks and the hit texts rising.
    state.counters["tankLabels"] = Active<Quarvin::Pavrel::Components::CTankLevelView>(game);
    state.counters["hitTextsRising"] = Active<Quarvin::Pavrel::Components::CFloatingText>(game);
}
BENCHMARK(FightHud)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
