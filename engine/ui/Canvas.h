#pragma once
// A canvas draws the interface elements below it. A root canvas is either a screen-space overlay
// (its world units are screen pixels divided by its scale factor, drawn over everything) or
// placed in the world (drawn by its world camera, or the main camera when none is set). A canvas
// under another one is nested: it draws in its parent's order unless it overrides sorting.
//
// Draw order: sorting groups (root canvases and nested ones that override sorting) by sorting
// order, lower first, ties in the order the canvases were enabled; inside a group, the hierarchy
// in pre-order, so a later sibling covers an earlier one. A disabled canvas hides its subtree,
// nested canvases included.
#include "engine/core/Component.h"
#include "engine/core/Listeners.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"

#include <vector>

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

// Extra vertex channels a canvas's shaders may read; stored for the materials that need them.
enum class AdditionalCanvasShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

class Canvas final : public Behaviour {
    ENGINE_TYPE(Canvas, Behaviour)
public:
    static void Describe(TypeBuilder<Canvas>& type);

    RenderMode renderMode() const { return _renderMode; }
    void renderMode(RenderMode value) { _renderMode = value; }
    // The camera of a world-space canvas (null: the main camera).
    Camera* worldCamera() const;
    void worldCamera(Camera* camera);
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }
    bool overrideSorting() const { return _overrideSorting; }
    void overrideSorting(bool value) { _overrideSorting = value; }
    // A set of AdditionalCanvasShaderChannels flags.
    int additionalShaderChannels() const { return _shaderChannels; }
    void additionalShaderChannels(int flags) { _shaderChannels = flags; }

    // The scale of a root overlay canvas: its transform's scale, screen pixels per canvas unit.
    float scaleFactor() const { return _scaleFactor; }
    // Values below 0.01 become 0.01; an overlay root is resized at once.
    void scaleFactor(float value);

    // ---- Place in the hierarchy
    // True when no canvas is above this one.
    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* rootCanvas();
    // The nearest canvas above this one (enabled or not), or null.
    Canvas* ParentCanvas() const;
    // The camera that sees this canvas's elements: null for an overlay.
    Camera* EventCamera() const;

    // Enabled canvases on active objects, in the order they were enabled.
    static const std::vector<Canvas*>& AllCanvases();
    // Lays out and rebuilds every canvas now (it happens before drawing every frame anyway).
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::CanvasBuilder;
    // Fits an overlay root to the screen: size, centre and scale.
    void FitToScreen();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _shaderChannels = 0;
    float _scaleFactor = 1.0f;
    int _enableSerial = 0;
    Runtime* _runtime = nullptr;
    Listeners::Id _hook = 0;
};

} // namespace Engine
