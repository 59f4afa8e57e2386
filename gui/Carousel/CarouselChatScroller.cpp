/*
 * Anchors a finite list's content at 0 and leaves a looped one to the base scroller.
 */
#include "gui/Carousel/CarouselChatScroller.h"

ENGINE_REGISTER(Quarvin::Gui::Carousel::CarouselChatScroller);

namespace Quarvin::Gui::Carousel {

void CarouselChatScroller::AnchorContent() {
    if (Looped()) return CarouselScroller::AnchorContent();
    AnchorContentAt(0);
}

} // namespace Quarvin::Gui::Carousel
