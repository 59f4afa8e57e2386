/*
 * Supplies the horizontal side of the carousel scroller: where the content is anchored, how wheel
 * input and edge corrections move it along x while its y stays put, and when a gap at either edge
 * calls for a row swap. The swap handlers come from the base class, and SwapAtGap receives them
 * with the two gap tests.
 */
#include "gui/Carousel/CarouselHorizontalScroller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Gui::Carousel::CarouselHorizontalScroller);

namespace Quarvin::Gui::Carousel {

void CarouselHorizontalScroller::Describe(Engine::TypeBuilder<CarouselHorizontalScroller>& type) {
    type.Field("_horizontalScrollbar", &CarouselHorizontalScroller::_horizontalScrollbar)
        .Field("_alignToCenter", &CarouselHorizontalScroller::_alignToCenter);
}

void CarouselHorizontalScroller::HorizontalScrollbar(Engine::Scrollbar* value) {
    // The old scrollbar loses its listener before the field changes; a disabled scroller adds none
    // to the new one.
    RemoveScrollbarListener();
    _horizontalScrollbar = value;
    if (isActiveAndEnabled()) AddScrollbarListener();
}

void CarouselHorizontalScroller::AnchorContent() {
    if (Looped()) return CarouselScroller::AnchorContent();
    Engine::RectTransform& content = *_content;
    // With the pivot on the left, the left edge stays in place when the content's width changes.
    content.pivot({0, 0.5f});
    if (!_alignToCenter) {
        content.anchorMin({0, 0.5f});
        content.anchorMax({0, 0.5f});
    }
    content.anchoredPosition(Engine::Vector2(0));
    if (_alignToCenter && content.gameObject().GetComponent<Engine::LayoutElement>())
        Engine::Routines::Start(*this, StretchToView());
}

// Asks for content at least as wide as the view once the frame ends; the content may be gone by
// then, so it is checked again.
Engine::Routine CarouselHorizontalScroller::StretchToView() {
    co_yield Engine::WaitForEndOfFrame{};
    if (!_content) co_return;
    if (auto* element = _content->gameObject().GetComponent<Engine::LayoutElement>())
        element->minWidth(ViewRect().rect().width);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ViewRect());
}

void CarouselHorizontalScroller::ScrollContentToRect(const Engine::RectTransform& rect) {
    const Engine::Vector2 at = _content->anchoredPosition();
    // An item 200 wide with pivot 0.5 at x 500 has its left edge at 400; the content moves to 100
    // - 500 = -400, cancelling that.
    _content->anchoredPosition({rect.pivot().x * rect.sizeDelta().x - rect.anchoredPosition().x, at.y});
}

Engine::Vector2 CarouselHorizontalScroller::GetScrollDelta(const Engine::PointerEventData& data) const {
    const Engine::Vector2 d = data.scrollDelta;
    // The larger component wins and a tie goes to x, so an ordinary wheel turn of (0, -3) scrolls
    // by (-3, 0).
    return {std::abs(d.y) > std::abs(d.x) ? d.y : d.x, 0};
}

void CarouselHorizontalScroller::CorrectAnchoredPosition(Engine::Vector2& position) const {
    position.y = _content->anchoredPosition().y;
}

Engine::Vector2 CarouselHorizontalScroller::CalculateOffset(Engine::Vector2 delta) const {
    if (Movement() == MovementType::Unrestricted) return Engine::Vector2(0);
    const Engine::Bounds view = ViewBounds(), content = ContentBounds();
    // With the view at 0..100 and content at 0..300, a delta of 20 gives min 20 and offset -20; a
    // delta of -220 gives max 80 and offset 20.
    const float min = content.min.x + delta.x, max = content.max.x + delta.x;
    // A gap at the left edge pushes the content back left, one at the right edge back right.
    if (min > view.min.x) return {view.min.x - min, 0};
    if (max < view.max.x) return {view.max.x - max, 0};
    return Engine::Vector2(0);
}

bool CarouselHorizontalScroller::TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                                         std::optional<Engine::Vector2>& swapedItemSize) {
    swapedItemSize.reset();
    const Engine::RectTransform& content = *_content;
    const float width = content.rect().width;
    if (width <= ViewRect().rect().width) return false;
    // With x -250, width 300, pivot 0 and paddings of 10, the items span -240 to 40, so a view
    // maximum of 100 lies past the last item.
    const float x = content.anchoredPosition().x, pivot = content.pivot().x;
    const Engine::RectOffset& padding = ContentPadding();
    // The view's right edge beyond the last item; its left edge before the first.
    return SwapAtGap(scrollRectMax.x > x - padding.right + width * (1 - pivot), SwapForwardHandler(), {1, 0},
                     scrollRectMin.x < x + padding.left - width * pivot, SwapBackwardHandler(), {-1, 0},
                     swapedItemSize);
}

void CarouselHorizontalScroller::UpdateScrollbars(Engine::Vector2 offset) {
    if (Engine::Scrollbar* scrollbar = HorizontalScrollbar()) UpdateScrollbar(*scrollbar, 0, offset);
}

} // namespace Quarvin::Gui::Carousel
