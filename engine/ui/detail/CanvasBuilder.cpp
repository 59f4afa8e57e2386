#include "engine/ui/detail/CanvasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Detail {

namespace {
Matrix4x4 LocalMatrix(const Transform& t) {
    return glm::translate(Matrix4x4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Matrix4x4(1.0f), t.localScale());
}
} // namespace

CanvasBuilder& CanvasBuilder::Instance() {
    static CanvasBuilder builder;
    return builder;
}

CanvasBuilder::CanvasBuilder() {
    InterfacePass::Source(this);
}

CanvasBuilder::~CanvasBuilder() {
    if (InterfacePass::Source() == this) InterfacePass::Source(nullptr);
}

void CanvasBuilder::Reset() {
    _lastFrame = -1;
    _used = 0;
    _ordered.clear();
}

void CanvasBuilder::UpdateForFrame(std::int64_t frame) {
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    UpdateAll();
}

UiDrawGroup& CanvasBuilder::NewGroup(Canvas& canvas, bool overlay, Camera* camera) {
    if (_used == _pool.size()) _pool.push_back(std::make_unique<UiDrawGroup>());
    UiDrawGroup& group = *_pool[_used++];
    group.canvas = Ref<Canvas>(&canvas);
    group.sortingOrder = canvas.sortingOrder();
    group.serial = canvas._enableSerial;
    group.overlay = overlay;
    group.camera = Ref<Camera>(camera);
    group.vertices.clear();
    group.indices.clear();
    group.batches.clear();
    group.graphics.clear();
    _ordered.push_back(&group);
    return group;
}

void CanvasBuilder::UpdateAll() {
    _used = 0;
    _ordered.clear();
    _rebuilt = 0;
    _depth = 0;
    LayoutRebuilder::RebuildAll();
    for (Canvas* canvas : Canvas::AllCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        const bool overlay = canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
        if (overlay) canvas->FitToScreen();
        UiDrawGroup& group = NewGroup(*canvas, overlay, overlay ? nullptr : canvas->EventCamera());
        Transform& root = canvas->transform();
        const Matrix4x4 above = root.parent() ? root.parent()->localToWorldMatrix() : Matrix4x4(1.0f);
        Walk(root, {&group, 1.0f, above}, true);
    }
    // World-space groups draw with the scene; overlays over it, lower sorting orders first.
    // Serials are unique, so the order is total (and std::sort needs no buffer).
    std::sort(_ordered.begin(), _ordered.end(), [](const UiDrawGroup* a, const UiDrawGroup* b) {
        if (a->overlay != b->overlay) return !a->overlay;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial < b->serial;
    });
}

void CanvasBuilder::DrawWorld(const Camera& camera, InterfacePainter& painter) {
    for (const UiDrawGroup* group : _ordered) {
        const Canvas* canvas = group->canvas.TryGet();
        if (group->overlay || !canvas || group->camera.TryGet() != &camera) continue;
        if ((1 << canvas->gameObject().layer()) & camera.cullingMask()) painter.Draw(*group);
    }
}

void CanvasBuilder::DrawOverlays(InterfacePainter& painter) {
    for (const UiDrawGroup* group : _ordered)
        if (group->overlay && group->canvas) painter.Draw(*group);
}

void CanvasBuilder::Walk(Transform& node, Context context, bool isGroupRoot) {
    GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroyed()) return;
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) rect->SyncSelf();
    context.toWorld = context.toWorld * LocalMatrix(node);

    for (const auto& component : object.AllComponents()) {
        if (component->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && !isGroupRoot) {
            if (!canvas->enabled()) return;
            if (canvas->overrideSorting())
                context.group = &NewGroup(*canvas, context.group->overlay, context.group->camera.TryGet());
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled()) {
            context.alpha = group->ignoreParentGroups() ? group->alpha() : context.alpha * group->alpha();
        }
    }
    for (const auto& component : object.AllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->enabled() && !graphic->IsDestroyed()) Emit(*graphic, context);
    }
    for (Transform* child : node.Children())
        Walk(*child, context, false);
}

void CanvasBuilder::Emit(Graphic& graphic, const Context& context) {
    UiDrawGroup& group = *context.group;
    graphic._depth = _depth++;
    group.graphics.emplace_back(&graphic);
    const int builds = graphic.RebuildCount();
    const VertexHelper& mesh = graphic.GetMesh();
    if (graphic.RebuildCount() != builds) ++_rebuilt;
    if (mesh.Indices().empty()) return;

    Texture* texture = graphic.mainTexture();
    Material* material = graphic.material();
    const auto first = static_cast<std::uint32_t>(group.indices.size());
    if (group.batches.empty() || group.batches.back().texture.TryGet() != texture ||
        group.batches.back().material.TryGet() != material)
        group.batches.push_back({Ref<Texture>(texture), Ref<Material>(material), first, 0});
    group.batches.back().indexCount += static_cast<std::uint32_t>(mesh.Indices().size());

    const auto base = static_cast<std::uint32_t>(group.vertices.size());
    for (const UIVertex& v : mesh.Vertices()) {
        std::uint8_t alpha = v.color.a;
        if (context.alpha < 1.0f) alpha = static_cast<std::uint8_t>(std::lround(alpha * context.alpha));
        const Vector3 position(context.toWorld * Vector4(v.position, 1.0f));
        group.vertices.push_back({position, {v.color.r, v.color.g, v.color.b, alpha}, v.uv0});
    }
    for (std::uint32_t i : mesh.Indices())
        group.indices.push_back(base + i);
}

} // namespace Engine::Detail
