#pragma once
// A canvas object of the interface with its scaler: it is sized for a 1080-unit-wide layout.
// When created it takes its canvas, scaler and rectangle (without a scaler it logs "No
// CanvasScaler found"; with one, a root canvas object is kept across scene loads). On its first
// frame a constant-pixel-size scaler gets the scale factor screen width / 1080, which the canvas
// transform's scale then shows; later resizes are not followed (the game is portrait-locked).
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Quarvin::Gui::Canvases {

class CanvasBase : public Engine::Behaviour {
    ENGINE_TYPE(CanvasBase, Engine::Behaviour)
public:
    Engine::RectTransform* CanvasRectTransform() const { return _canvasTransform.TryGet(); }
    Engine::Rect CanvasRect() const { return _canvasTransform->rect(); }
    virtual Engine::CanvasScaler::ScaleMode GetUiScaleMode();

    Engine::Ref<Engine::Canvas> CanvasObject;

protected:
    CanvasBase() = default;
    void Awake() override;
    void Start() override;

    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::RectTransform> _canvasTransform;
};

} // namespace Quarvin::Gui::Canvases
