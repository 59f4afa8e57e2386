/*
 * Narrows the base scroller's hooks to the y axis: wheel input, the offset that brings content
 * back to the view and the test for swapping rows all work on heights and y positions, while x
 * stays as it is. Methods reach the content through _content, so it must be set before they run.
 * Replacing the scrollbar moves the listener from the old bar to the new one.
 */
#include "gui/Carousel/CarouselVerticalScroller.h"

#include "engine/ui/EventData.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Gui::Carousel::CarouselVerticalScroller);

namespace Quarvin::Gui::Carousel {

void CarouselVerticalScroller::Describe(Engine::TypeBuilder<CarouselVerticalScroller>& type) {
    type.Field("_verticalScrollbar", &CarouselVerticalScroller::_verticalScrollbar);
}

void CarouselVerticalScroller::VerticalScrollbar(Engine::Scrollbar* value) {
    // Runs before the assignment, while _verticalScrollbar, and so AxisScrollbar(), still gives
    // the old bar.
    RemoveScrollbarListener();
    _verticalScrollbar = value;
    if (isActiveAndEnabled()) AddScrollbarListener();
}

void CarouselVerticalScroller::AnchorContent() {
    if (Looped()) return CarouselScroller::AnchorContent();
    AnchorContentAt(1);
}

void CarouselVerticalScroller::AnchorContentAt(float y) {
    Engine::RectTransform& content = *_content;
    content.pivot({0.5f, y});
    content.anchorMin({0.5f, y});
    content.anchorMax({0.5f, y});
    content.anchoredPosition(Engine::Vector2(0));
}

void CarouselVerticalScroller::ScrollContentToRect(const Engine::RectTransform& rect) {
    const Engine::Vector2 at = _content->anchoredPosition();
    // Lifts the content by the distance of the rect's top edge below its anchor: pivot 0.5, height
    // 100 and anchored y -250 give -50 + 250 = 200.
    _content->anchoredPosition({at.x, (rect.pivot().y - 1) * rect.sizeDelta().y - rect.anchoredPosition().y});
}

Engine::Vector2 CarouselVerticalScroller::GetScrollDelta(const Engine::PointerEventData& data) const {
    const Engine::Vector2 d = data.scrollDelta;
    // The larger movement wins, so a sideways wheel scrolls too: (3, -1) gives 3; a tie takes y.
    return {0, std::abs(d.x) > std::abs(d.y) ? d.x : d.y};
}

void CarouselVerticalScroller::CorrectAnchoredPosition(Engine::Vector2& position) const {
    position.x = _content->anchoredPosition().x;
}

Engine::Vector2 CarouselVerticalScroller::CalculateOffset(Engine::Vector2 delta) const {
    if (Movement() == MovementType::Unrestricted) return Engine::Vector2(0);
    const Engine::Bounds view = ViewBounds(), content = ContentBounds();
    const float min = content.min.y + delta.y, max = content.max.y + delta.y;
    // The top edge is tested first, so content shorter than the view is aligned to the top: view 0
    // to 100 and content 20 to 80 give 20.
    if (max < view.max.y) return {0, view.max.y - max};
    if (min > view.min.y) return {0, view.min.y - min};
    return Engine::Vector2(0);
}

bool CarouselVerticalScroller::TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                                       std::optional<Engine::Vector2>& swapedItemSize) {
    swapedItemSize.reset();
    const Engine::RectTransform& content = *_content;
    const float height = content.rect().height;
    if (height <= ViewRect().rect().height) return false;
    // With y 0, pivot 1, height 500 and paddings of 10, a backward swap needs a view top above
    // -10, a forward one a view bottom below -490.
    const float y = content.anchoredPosition().y, pivot = content.pivot().y;
    const Engine::RectOffset& padding = ContentPadding();
    // A gap at the top, measured with the bottom padding; one at the bottom, with the top padding.
    return SwapAtGap(scrollRectMax.y > y - padding.bottom + height * (1 - pivot), SwapBackwardHandler(),
                     {0, 1}, scrollRectMin.y < y + padding.top - height * pivot, SwapForwardHandler(),
                     {0, -1}, swapedItemSize);
}

void CarouselVerticalScroller::UpdateScrollbars(Engine::Vector2 offset) {
    if (Engine::Scrollbar* scrollbar = VerticalScrollbar()) UpdateScrollbar(*scrollbar, 1, offset);
}

} // namespace Quarvin::Gui::Carousel
