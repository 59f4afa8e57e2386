/*
 * Keeps the list of enabled canvases, hooks each one into the end of the frame to drive the shared
 * builder, and fits root overlays to the screen. OnEnable and OnDisable work as a pair: the second
 * undoes the list entry and hook made by the first. Parent, root and event camera are looked up
 * through the transforms on every call, so they follow changes in the hierarchy.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/CanvasBuilder.h"
#include "engine/ui/detail/UiObjects.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(Canvas);

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
int nextSerial = 0;
} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::_renderMode)
        .Field("worldCamera", &Canvas::_worldCamera)
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("additionalShaderChannels", &Canvas::_shaderChannels);
}

Camera* Canvas::worldCamera() const {
    return _worldCamera.TryGet();
}

void Canvas::worldCamera(Camera* camera) {
    _worldCamera = Ref<Camera>(camera);
}

void Canvas::scaleFactor(float value) {
    // The floor keeps FitToScreen from dividing by zero.
    _scaleFactor = std::max(0.01f, value);
    if (isActiveAndEnabled() && isRootCanvas() && _renderMode == RenderMode::ScreenSpaceOverlay)
        FitToScreen();
}

void Canvas::Awake() {
    Detail::EnsureRectTransform(gameObject());
}

void Canvas::OnEnable() {
    // Enabling again gives a higher serial, so the canvas moves behind those already enabled.
    _enableSerial = ++nextSerial;
    Registry().push_back(this);
    // Every canvas asks; the builder updates once a frame, whichever asks first.
    _runtime = &Runtime::Current();
    _hook = _runtime->AddPhaseHook(FramePhase::EndOfFrame, [runtime = _runtime] {
        Detail::CanvasBuilder::Instance().UpdateForFrame(runtime->FrameCount());
    });
    if (isRootCanvas() && _renderMode == RenderMode::ScreenSpaceOverlay) FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    // The stored runtime may be gone by now, so it is compared with the current one before being
    // used.
    if (Runtime::TryCurrent() == _runtime) _runtime->RemovePhaseHook(FramePhase::EndOfFrame, _hook);
    _runtime = nullptr;
    // Needs the erase above to have run, so that the last canvas to leave resets the builder.
    if (Registry().empty()) Detail::CanvasBuilder::Instance().Reset();
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registry();
}

Canvas* Canvas::ParentCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->ParentCanvas())
        root = above;
    return root;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    // The outermost canvas decides, whatever mode a nested one has.
    while (const Canvas* above = root->ParentCanvas())
        root = above;
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera() ? root->worldCamera() : Camera::main();
}

void Canvas::FitToScreen() {
    RectTransform& rect = Detail::EnsureRectTransform(gameObject());
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rect.anchorMin(Vector2(0));
    rect.anchorMax(Vector2(0));
    rect.pivot(Vector2(0.5f));
    // With both anchors at one point, sizeDelta is the full size: a 1920x1080 screen at scale 2
    // gives 960x540 units, centred at (960, 540).
    rect.sizeDelta(screen / _scaleFactor);
    // An overlay ignores the objects above it: it sits on the screen, one unit per scale factor.
    rect.position(Vector3(screen * 0.5f, 0.0f));
    rect.rotation(Quaternions::Identity());
    // Dividing by the parent's scale cancels it: scale 2 under a parent of 0.5 needs a local scale
    // of 4.
    const Vector3 above = rect.parent() ? rect.parent()->lossyScale() : Vector3(1);
    rect.localScale(Vector3(_scaleFactor) / above);
    rect.SyncLocalPosition();
}

void Canvas::ForceUpdateCanvases() {
    Detail::CanvasBuilder::Instance().UpdateAll();
}

} // namespace Engine
