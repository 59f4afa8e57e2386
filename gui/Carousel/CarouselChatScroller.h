#pragma once
// A vertical carousel scroller whose content is anchored at the view's bottom edge, as a chat's
// newest messages are.
#include "gui/Carousel/CarouselVerticalScroller.h"

namespace Quarvin::Gui::Carousel {

class CarouselChatScroller final : public CarouselVerticalScroller {
    ENGINE_TYPE(CarouselChatScroller, CarouselVerticalScroller)
public:
    CarouselChatScroller() = default;

protected:
    void AnchorContent() override;
};

} // namespace Quarvin::Gui::Carousel
