#pragma once
// The presses on an interface object as a stream: one Unit the moment a finger goes down on the
// object (or on a child of it that takes no press itself), before it lifts. The stream lives on a
// trigger component added to the object at the first request and shared by later ones; it is
// silent while the object is inactive and ends with the object.
#include "engine/core/Component.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class ObservablePointerDownTrigger final : public Behaviour, public IPointerDownHandler {
    ENGINE_TYPE(ObservablePointerDownTrigger, Behaviour)
public:
    Observable<Unit> OnPointerDownAsObservable() const { return _pressed; }
    void OnPointerDown(PointerEventData& eventData) override;

private:
    ReactiveCommand<> _pressed;
};

namespace UiStreams {
// The presses on the component's object.
Observable<Unit> OnPointerDownAsObservable(Component& component);
} // namespace UiStreams

} // namespace Engine
