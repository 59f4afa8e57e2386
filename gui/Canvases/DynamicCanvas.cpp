/*
 * Registers the canvas as the shared instance once the base class has taken its components, gives
 * that up on destruction, and turns the canvases of its active children on or off together.
 */
#include "gui/Canvases/DynamicCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER(Quarvin::Gui::Canvases::DynamicCanvas);

namespace Quarvin::Gui::Canvases {

void DynamicCanvas::Describe(Engine::TypeBuilder<DynamicCanvas>& type) {
    type.Field("_persistentContainer", &DynamicCanvas::_persistentContainer)
        .Field("_temporaryContainer", &DynamicCanvas::_temporaryContainer);
}

void DynamicCanvas::Awake() {
    CanvasBase::Awake();
    _instance = this;
}

void DynamicCanvas::OnDestroy() {
    // A newer canvas may have replaced this one by now, and its registration must survive this
    // destruction.
    if (_instance.TryGet() == this) _instance = nullptr;
}

void DynamicCanvas::SetCanvasesEnabled(bool enabled) {
    for (int i = transform().childCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = transform().GetChild(i)->gameObject();
        if (!child.activeSelf()) continue;
        if (auto* canvas = child.GetComponent<Engine::Canvas>()) canvas->enabled(enabled);
    }
}

} // namespace Quarvin::Gui::Canvases
