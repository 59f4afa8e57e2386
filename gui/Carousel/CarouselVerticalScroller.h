#pragma once
// A carousel scroller along y: its content is anchored at the view's top edge, the wheel moves it
// up and down, and rows swap when a gap opens at the top (measured with the content's bottom
// padding) or at the bottom (with its top padding).
#include "gui/Carousel/CarouselScroller.h"

namespace Quarvin::Gui::Carousel {

class CarouselVerticalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselVerticalScroller, CarouselScroller)
public:
    static void Describe(Engine::TypeBuilder<CarouselVerticalScroller>& type);

    CarouselVerticalScroller() = default;

    Engine::Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.TryGet(); }
    // Follows this scrollbar instead of the one before.
    void VerticalScrollbar(Engine::Scrollbar* value);
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

protected:
    void ScrollContentToRect(const Engine::RectTransform& rect) override;
    Engine::Vector2 GetScrollDelta(const Engine::PointerEventData& data) const override;
    void CorrectAnchoredPosition(Engine::Vector2& position) const override;
    bool TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                 std::optional<Engine::Vector2>& swapedItemSize) override;
    void UpdateScrollbars(Engine::Vector2 offset) override;
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const override;
    void AnchorContent() override;
    Engine::Scrollbar* AxisScrollbar() const override { return VerticalScrollbar(); }
    using CarouselScroller::TrySwap;
    // Places the content at the anchor (0.5, y), with its pivot there too.
    void AnchorContentAt(float y);

private:
    Engine::Ref<Engine::Scrollbar> _verticalScrollbar;
};

} // namespace Quarvin::Gui::Carousel
