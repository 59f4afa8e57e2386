#pragma once
// A carousel scroller along x: its content is anchored at the view's left edge (or kept where it
// is with `_alignToCenter`, which also stretches the content's layout element to at least the
// view's width at the end of the first frame), the wheel moves it sideways, and rows swap when
// the view's right edge passes the last item or its left edge the first.
#include "gui/Carousel/CarouselScroller.h"

namespace Quarvin::Gui::Carousel {

class CarouselHorizontalScroller : public CarouselScroller {
    ENGINE_TYPE(CarouselHorizontalScroller, CarouselScroller)
public:
    static void Describe(Engine::TypeBuilder<CarouselHorizontalScroller>& type);

    CarouselHorizontalScroller() = default;

    Engine::Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.TryGet(); }
    // Follows this scrollbar instead of the one before.
    void HorizontalScrollbar(Engine::Scrollbar* value);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

protected:
    void ScrollContentToRect(const Engine::RectTransform& rect) override;
    Engine::Vector2 GetScrollDelta(const Engine::PointerEventData& data) const override;
    void CorrectAnchoredPosition(Engine::Vector2& position) const override;
    bool TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                 std::optional<Engine::Vector2>& swapedItemSize) override;
    void UpdateScrollbars(Engine::Vector2 offset) override;
    Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const override;
    void AnchorContent() override;
    Engine::Scrollbar* AxisScrollbar() const override { return HorizontalScrollbar(); }
    using CarouselScroller::TrySwap;

private:
    Engine::Routine StretchToView();

    Engine::Ref<Engine::Scrollbar> _horizontalScrollbar;
    bool _alignToCenter = false;
};

} // namespace Quarvin::Gui::Carousel
