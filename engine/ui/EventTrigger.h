#pragma once
// The base of behaviours that react to the pointer over their object: the event system sends it
// the pointer's enter, exit, down, up and click (EventSystem.h says when). Each handler does
// nothing here; a subclass overrides the ones it wants. Like every press and click handler, it
// takes the presses of the objects below it that have no handler of their own.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
    ENGINE_TYPE(EventTrigger, Behaviour)
public:
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override {}
};

} // namespace Engine
