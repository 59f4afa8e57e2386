#pragma once
// A push button: a click on it (press and release over it, no drag between) raises onClick
// while the button is active and interactable. Subscribers run inside the click; one that
// throws is logged and the others still run.
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)
public:
    ReactiveCommand<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button as a tap would (nothing when it is inactive or not interactable).
    void Press();
};

} // namespace Engine
