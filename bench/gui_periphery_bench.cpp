// The GUI periphery's hot path, headless: a frame of a recycling list of 10,000 records being
// dragged, with its canvas update (layout, meshes, masking). Counters: the views the list made,
// the rows swapped and the heap allocations per frame (counted by the replaced operator new).
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/Carousel/Carousel.h"
#include "gui/Carousel/CarouselVerticalScroller.h"
#include "tests/engine/ui/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <numeric>
#include <vector>

namespace Bench {

using Quarvin::Gui::Carousel::Carousel;
using Quarvin::Gui::Carousel::CarouselVerticalScroller;

template <class V> void Set(Engine::Component& component, const char* name, V value) {
    *static_cast<V*>(component.GetType().FindField(name)->address(dynamic_cast<void*>(&component))) = value;
}

// A row: a background and a label "Record N".
class Row final : public Quarvin::Gui::ICarouselItem<int> {
public:
    explicit Row(Engine::RectTransform& parent) {
        Engine::GameObject* object = Engine::GameObject::Create("Row", &parent.transform());
        _rect = object->AddComponent<Engine::RectTransform>();
        _rect->sizeDelta({900, 140});
        _background = object->AddComponent<Engine::Image>();
        object->AddComponent<Engine::LayoutElement>()->preferredHeight(140);
        Engine::GameObject* label = Engine::GameObject::Create("Label", &object->transform());
        auto* rect = label->AddComponent<Engine::RectTransform>();
        rect->anchorMin(Engine::Vector2(0));
        rect->anchorMax(Engine::Vector2(1));
        rect->sizeDelta(Engine::Vector2(0));
        _label = label->AddComponent<Engine::Text>();
        _label->fontSize(48);
        _text.reserve(32);
    }
    const int& Data() const override { return _record; }
    void Data(const int& value) override { _record = value; }
    Engine::RectTransform& Rect() const override { return *_rect; }
    void Init(const int& data) override {
        _record = data;
        _background->color(data % 2 ? Engine::Color{0, 0.54f, 0.48f, 1}
                                    : Engine::Color{0.1f, 0.46f, 0.82f, 1});
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, data).ptr;
        _text.assign("Record ");
        _text.append(digits, end);
        _label->text(_text);
    }
    void Clear() override {}
    void Dispose() override {}

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _label;
    std::string _text;
    int _record = -1;
};

class Rows final : public Quarvin::Gui::ICarouselFactory<int> {
public:
    std::shared_ptr<Quarvin::Gui::ICarouselItem<int>> Create(Engine::RectTransform& parent) override {
        ++made;
        return std::make_shared<Row>(parent);
    }
    int made = 0;
};

// A list 1,400 units tall on an overlay canvas (one unit a pixel), rows of 140.
struct LongList {
    explicit LongList(int records) {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* view = Engine::GameObject::Create("List", &canvas->transform());
        view->SetActive(false);
        auto* viewRect = view->AddComponent<Engine::RectTransform>();
        viewRect->sizeDelta({900, 1400});
        view->AddComponent<Engine::Image>()->color({0.06f, 0.13f, 0.15f, 1});
        view->AddComponent<Engine::RectMask2D>();
        Engine::GameObject* contentObject = Engine::GameObject::Create("Content", &view->transform());
        content = contentObject->AddComponent<Engine::RectTransform>();
        content->sizeDelta({900, 0});
        contentObject->AddComponent<Engine::VerticalLayoutGroup>()->childForceExpandHeight(false);
        contentObject->AddComponent<Engine::ContentSizeFitter>()->verticalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroller = view->AddComponent<CarouselVerticalScroller>();
        Set(*scroller, "_content", Engine::Ref<Engine::RectTransform>(content));
        view->SetActive(true);
        data.resize(static_cast<std::size_t>(records));
        std::iota(data.begin(), data.end(), 0);
        list = std::make_unique<Carousel<int>>(*scroller, rows, nullptr, std::nullopt, 2);
        // From the middle: every label has as many digits as it will have, so that warm buffers
        // stay warm.
        list->Init(&data, false, nullptr, records / 2);
        list->swapUpdate = [this] { ++swaps; };
        runtime.RunFrames(3);
        drag.position = {540, 500};
        scroller->OnBeginDrag(drag);
    }
    // One frame of the drag: 20 pixels on, turning at either end of the list.
    void Frame() {
        const int first = list->GetFirstIndex().value_or(0);
        if (first >= static_cast<int>(data.size()) - 20) step = -20;
        if (first <= 0) step = 20;
        drag.position.y += static_cast<float>(step);
        scroller->OnDrag(drag);
        runtime.Step();
    }

    Engine::Runtime runtime;
    Rows rows;
    std::vector<int> data;
    Engine::RectTransform* content = nullptr;
    CarouselVerticalScroller* scroller = nullptr;
    std::unique_ptr<Carousel<int>> list;
    Engine::PointerEventData drag;
    int step = 20;
    long long swaps = 0;
};

// A frame of the drag through 10,000 records (a row swapped every seventh frame), after every view
// has been bound again at least once.
void ScrollRecyclingList(benchmark::State& state) {
    LongList ui(static_cast<int>(state.range(0)));
    for (int i = 0; i < 200; ++i)
        ui.Frame(); // every view swapped at least once: glyphs and buffers are warm
    long long allocations = 0;
    const long long swapsBefore = ui.swaps;
    for (auto _ : state) {
        const long long before = TestSupport::Allocations();
        ui.Frame();
        allocations += TestSupport::Allocations() - before;
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["swapsPerFrame"] =
        benchmark::Counter(static_cast<double>(ui.swaps - swapsBefore), benchmark::Counter::kAvgIterations);
    state.counters["views"] = ui.rows.made;
    state.counters["contentChildren"] = ui.content->childCount();
}
BENCHMARK(ScrollRecyclingList)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace Bench

BENCHMARK_MAIN();
