/*
 * Turns press events into a stream: OnPointerDown fires a command whose observers are the
 * subscribers, on a trigger ensured on the component's object.
 */
#include "engine/ui/PointerDownStream.h"

#include "engine/core/GameObject.h"

namespace Engine {

ENGINE_REGISTER(ObservablePointerDownTrigger);

void ObservablePointerDownTrigger::OnPointerDown(PointerEventData&) {
    _pressed.Execute();
}

Observable<Unit> UiStreams::OnPointerDownAsObservable(Component& component) {
    return component.gameObject()
        .EnsureComponent<ObservablePointerDownTrigger>()
        ->OnPointerDownAsObservable();
}

} // namespace Engine
