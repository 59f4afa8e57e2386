#include "gui/Canvases/CanvasBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "framework/studio/QuarvinLog.h"

ENGINE_REGISTER(Quarvin::Gui::Canvases::CanvasBase);

namespace Quarvin::Gui::Canvases {

namespace {
// The layout's width in canvas units on every screen.
constexpr float ReferenceWidth = 1080;
} // namespace

Engine::CanvasScaler::ScaleMode CanvasBase::GetUiScaleMode() {
    return Engine::CanvasScaler::ScaleMode::ConstantPixelSize;
}

void CanvasBase::Awake() {
    _canvasTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    _canvasScaler = GetComponent<Engine::CanvasScaler>();
    CanvasObject = GetComponent<Engine::Canvas>();
    if (!_canvasScaler) return Quarvin::Utils::QuarvinLog::LogError("No CanvasScaler found");
    // Only a root object can be kept; the static canvas lives under the interface manager's.
    if (!transform().parent()) Engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void CanvasBase::Start() {
    if (!_canvasScaler || _canvasScaler->uiScaleMode() != Engine::CanvasScaler::ScaleMode::ConstantPixelSize)
        return;
    _canvasScaler->scaleFactor(static_cast<float>(Engine::Screen::width()) / ReferenceWidth);
}

} // namespace Quarvin::Gui::Canvases
