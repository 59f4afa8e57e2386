#pragma once
// Sets the scale factor of the root canvas on its object. Constant pixel size uses `scaleFactor`
// as it is; scale with screen size derives it from the reference resolution, matching the
// width (0), the height (1) or a blend of both in log space. It applies when enabled, every
// frame, and at once when a setting changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasScaler final : public Behaviour {
    ENGINE_TYPE(CanvasScaler, Behaviour)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode uiScaleMode() const { return _mode; }
    void uiScaleMode(ScaleMode value);
    float scaleFactor() const { return _scaleFactor; }
    void scaleFactor(float value); // at least 0.01
    Vector2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vector2 value);
    float matchWidthOrHeight() const { return _match; }
    void matchWidthOrHeight(float value); // clamped to [0, 1]

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800, 600};
    float _match = 0.0f;
};

} // namespace Engine
