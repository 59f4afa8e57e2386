#pragma once
// A scroll view built in the test: an overlay canvas (one unit a pixel) that takes taps, the event
// system fed by the test's pointer, and a 500 x 500 view at (100, 100) carrying a scroller of class
// T (of another size when asked), an image (so that it takes drags) and a mask; its content lays
// out its children along the scroller's axis and is sized to them, or stands in a grid.
#include "GuiFixture.h"

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "gui/Carousel/CarouselHorizontalScroller.h"
#include "gui/Carousel/CarouselScroller.h"

#include <string>
#include <type_traits>

namespace GuiTests {

template <class T> class ScrollView : public TestSupport::FrameworkTest {
protected:
    static constexpr bool Horizontal =
        std::is_base_of_v<Quarvin::Gui::Carousel::CarouselHorizontalScroller, T>;
    static constexpr float ViewSize = 500;

    ScrollView() { Engine::Screen::SetResolution(1080, 1920); }

    // Builds the view; `author` sets the scroller's fields before it wakes.
    void Build(const std::function<void(T&, Engine::LayoutGroup&)>& author = nullptr,
               Engine::Vector2 size = Engine::Vector2(ViewSize), bool grid = false) {
        Engine::GameObject* canvasObject = Engine::GameObject::Create("canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        Engine::GameObject* viewObject = Engine::GameObject::Create("view", &canvasObject->transform());
        viewObject->SetActive(false);
        view = viewObject->AddComponent<Engine::RectTransform>();
        view->anchorMin(Engine::Vector2(0));
        view->anchorMax(Engine::Vector2(0));
        view->pivot(Engine::Vector2(0));
        view->sizeDelta(size);
        view->anchoredPosition({100, 100});
        viewObject->AddComponent<Engine::Image>()->color({0.2f, 0.2f, 0.2f, 1});
        viewObject->AddComponent<Engine::RectMask2D>();
        Engine::GameObject* contentObject = Engine::GameObject::Create("content", &viewObject->transform());
        content = contentObject->AddComponent<Engine::RectTransform>();
        content->sizeDelta(size);
        Engine::LayoutGroup* group = nullptr;
        auto* fitter = contentObject->AddComponent<Engine::ContentSizeFitter>();
        if (grid) {
            group = contentObject->AddComponent<Engine::GridLayoutGroup>();
        } else if constexpr (Horizontal) {
            auto* row = contentObject->AddComponent<Engine::HorizontalLayoutGroup>();
            row->childForceExpandWidth(false);
            fitter->horizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            group = row;
        } else {
            auto* column = contentObject->AddComponent<Engine::VerticalLayoutGroup>();
            column->childForceExpandHeight(false);
            fitter->verticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
            group = column;
        }
        scroller = viewObject->AddComponent<T>();
        SetField(*scroller, "_content", Engine::Ref<Engine::RectTransform>(content));
        if (author) author(*scroller, *group);
        viewObject->SetActive(true);
    }
    // An item `size` units long along the axis, at the end of the content.
    Engine::RectTransform& AddItem(float size, const std::string& name = "item") {
        Engine::GameObject* item = Engine::GameObject::Create(name, &content->transform());
        auto* rect = item->AddComponent<Engine::RectTransform>();
        auto* element = item->AddComponent<Engine::LayoutElement>();
        if constexpr (Horizontal)
            element->preferredWidth(size);
        else
            element->preferredHeight(size);
        return *rect;
    }
    float Along() const { return content->anchoredPosition()[Horizontal ? 0 : 1]; }
    // A point of the view, from its lower-left corner, in screen pixels.
    static Engine::Vector2 InView(float x, float y) { return {100 + x, 100 + y}; }

    void Down(Engine::Vector2 p) { Pointer(Engine::InputEvent::Kind::PointerDown, p); }
    void Move(Engine::Vector2 p) { Pointer(Engine::InputEvent::Kind::PointerMove, p); }
    void Up(Engine::Vector2 p) { Pointer(Engine::InputEvent::Kind::PointerUp, p); }
    void Pointer(Engine::InputEvent::Kind kind, Engine::Vector2 p) {
        input.Push(Engine::InputEvent::Pointer(kind, 0, p));
        runtime.Step();
    }
    // Presses at `from`, moves the drag threshold (10 pixels) toward `to`, where the drag begins,
    // then the whole way from `from` to `to` further in `steps` frames, and holds there: the content
    // is dragged by `to` - `from`. Returns where the finger is.
    Engine::Vector2 DragTo(Engine::Vector2 from, Engine::Vector2 to, int steps) {
        Down(from);
        const Engine::Vector2 start = from + glm::normalize(to - from) * 10.0f;
        Move(start);
        for (int i = 1; i <= steps; ++i)
            Move(start + (to - from) * (static_cast<float>(i) / steps));
        return start + (to - from);
    }

    Engine::InputSystem input;
    T* scroller = nullptr;
    Engine::RectTransform* view = nullptr;
    Engine::RectTransform* content = nullptr;
};

} // namespace GuiTests
