/*
 * Works out one scale factor from its settings and the screen size and writes it to the Canvas on
 * the same object. The setters, OnEnable and Update all go through Apply, so a resized screen is
 * picked up by the next Update without any event.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER(CanvasScaler);

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::_mode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::_match);
}

void CanvasScaler::uiScaleMode(ScaleMode value) {
    _mode = value;
    Apply();
}

void CanvasScaler::scaleFactor(float value) {
    _scaleFactor = std::max(0.01f, value);
    Apply();
}

void CanvasScaler::referenceResolution(Vector2 value) {
    _referenceResolution = value;
    Apply();
}

void CanvasScaler::matchWidthOrHeight(float value) {
    _match = std::clamp(value, 0.0f, 1.0f);
    Apply();
}

void CanvasScaler::OnEnable() {
    Apply();
}

void CanvasScaler::Update() {
    Apply();
}

void CanvasScaler::Apply() {
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    if (_mode == ScaleMode::ConstantPixelSize) {
        canvas->scaleFactor(_scaleFactor);
        return;
    }
    // Blending exponents lets doubling and halving cancel out: on a 1600 by 300 screen with an 800
    // by 600 reference they are 1 and -1, so a match of 0.5 gives 0 and a scale of 1, where
    // averaging 2 and 0.5 would give 1.25.
    const float byWidth =
        std::log2(static_cast<float>(Screen::width()) / std::max(1.0f, _referenceResolution.x));
    const float byHeight =
        std::log2(static_cast<float>(Screen::height()) / std::max(1.0f, _referenceResolution.y));
    canvas->scaleFactor(std::exp2(byWidth + (byHeight - byWidth) * _match));
}

} // namespace Engine
