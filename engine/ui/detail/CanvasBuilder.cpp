/*
 * Gathers the meshes of all canvases into draw groups once per frame and hands them to a painter.
 * UpdateAll settles layout, then walks each root canvas depth first, passing the group, alpha,
 * matrix and masks down in a Context. Emit moves each graphic's mesh to world space, cuts it to
 * the masks and adds it to the group's last batch or a new one. The Draw methods only read the
 * sorted result, so an update has to come before them.
 */
#include "engine/ui/detail/CanvasBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Engine::Detail {

namespace {
Matrix4x4 LocalMatrix(const Transform& t) {
    // Applied from right to left: scale, then rotation, then translation.
    return glm::translate(Matrix4x4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Matrix4x4(1.0f), t.localScale());
}

bool HasMask(const GameObject& object) {
    for (const auto& component : object.AllComponents())
        if (auto* mask = dynamic_cast<const RectMask2D*>(component.get());
            mask && mask->enabled() && !mask->IsDestroyed())
            return true;
    return false;
}

// Brings a world point into the mask's own space and drops depth, so a turned or tilted mask still
// cuts along its own edges.
Vector2 InPlane(const Matrix4x4& worldToLocal, const Vector3& world) {
    return Vector2(worldToLocal * Vector4(world, 1.0f));
}

// How far inside edge `edge` (0 left, 1 right, 2 bottom, 3 top) of the rectangle a point lies.
float Inside(const Rect& r, Vector2 p, int edge) {
    switch (edge) {
    case 0:
        return p.x - r.xMin();
    case 1:
        return r.xMax() - p.x;
    case 2:
        return p.y - r.yMin();
    default:
        return r.yMax() - p.y;
    }
}

InterfaceVertex Lerp(const InterfaceVertex& a, const InterfaceVertex& b, float t) {
    InterfaceVertex v;
    v.position = glm::mix(a.position, b.position, t);
    v.uv = glm::mix(a.uv, b.uv, t);
    // The channels are promoted to int, so the difference may be negative: from 200 to 100 at t =
    // 0.25 gives 175.
    for (std::size_t k = 0; k < 4; ++k)
        v.color[k] = static_cast<std::uint8_t>(std::lround(a.color[k] + (b.color[k] - a.color[k]) * t));
    return v;
}

// Keeps the part of the polygon inside one edge of the mask (Sutherland-Hodgman).
void CutAlong(const Matrix4x4& worldToLocal, const Rect& rect, int edge,
              const std::vector<InterfaceVertex>& in, std::vector<InterfaceVertex>& out) {
    // `in` and `out` must be different vectors, since the output is emptied before the input is
    // read.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const InterfaceVertex& a = in[i];
        const InterfaceVertex& b = in[(i + 1) % in.size()];
        const float da = Inside(rect, InPlane(worldToLocal, a.position), edge);
        const float db = Inside(rect, InPlane(worldToLocal, b.position), edge);
        if (da >= 0) out.push_back(a);
        // One distance is negative and the other is not, so the divisor cannot be zero. With da =
        // 3 and db = -1 the cut lies at t = 0.75.
        if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
    }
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
    // Another source may have been installed since; that one is left in place.
    if (InterfacePass::Source() == this) InterfacePass::Source(nullptr);
}

void CanvasBuilder::Reset() {
    _lastFrame = -1;
    _used = 0;
    _ordered.clear();
}

void CanvasBuilder::UpdateForFrame(std::int64_t frame) {
    // Only the first call for a frame does the work; later calls with the same number reuse the
    // groups.
    if (frame == _lastFrame) return;
    _lastFrame = frame;
    UpdateAll();
}

UiDrawGroup& CanvasBuilder::NewGroup(Canvas& canvas, bool overlay, Camera* camera) {
    // Groups are reused from frame to frame, and clearing their vectors keeps the memory. They are
    // held by pointer because _ordered and the walk's contexts keep raw addresses that must
    // survive growth of the pool.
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
    // Must come before the walk, which reads the rectangles that layout sets.
    CanvasUpdateRegistry::PerformLayoutUpdate();
    for (Canvas* canvas : Canvas::AllCanvases()) {
        // Nested canvases are reached by the walk from their root; starting at them too would draw
        // them twice.
        if (!canvas->isRootCanvas()) continue;
        const bool overlay = canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
        if (overlay) canvas->FitToScreen();
        UiDrawGroup& group = NewGroup(*canvas, overlay, overlay ? nullptr : canvas->EventCamera());
        Transform& root = canvas->transform();
        // Only what lies above the root, because Walk multiplies in the root's own local matrix
        // itself.
        const Matrix4x4 above = root.parent() ? root.parent()->localToWorldMatrix() : Matrix4x4(1.0f);
        Walk(root, {&group, 1.0f, above, nullptr}, true);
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
        // A world-space group without a camera has a null here, matches no camera and is not
        // drawn.
        if (group->overlay || !canvas || group->camera.TryGet() != &camera) continue;
        // The layer of the canvas object decides for the whole group: layer 5 tests bit value 32
        // of the mask.
        if ((1 << canvas->gameObject().layer()) & camera.cullingMask()) painter.Draw(*group);
    }
}

void CanvasBuilder::DrawOverlays(InterfacePainter& painter) {
    for (const UiDrawGroup* group : _ordered)
        if (group->overlay && group->canvas) painter.Draw(*group);
}

// The context is passed by value, so what a node changes reaches its own subtree but not its
// siblings.
void CanvasBuilder::Walk(Transform& node, Context context, bool isGroupRoot) {
    GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroyed()) return;
    auto* rect = dynamic_cast<RectTransform*>(&node);
    if (rect) rect->SyncSelf();
    context.toWorld = context.toWorld * LocalMatrix(node);
    Clip clip; // lives while this node's subtree is walked
    if (rect && HasMask(object)) {
        // `outer` points at the clip of an enclosing Walk call, still on the stack, so nested
        // masks form a chain from the innermost outwards. The mask also cuts graphics on its own
        // object.
        clip = {glm::inverse(context.toWorld), rect->rect(), context.clip};
        context.clip = &clip;
    }

    // The group and alpha are settled before any graphic is emitted, so the order of components on
    // the object does not matter for them.
    for (const auto& component : object.AllComponents()) {
        if (component->IsDestroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && !isGroupRoot) {
            // A disabled nested canvas hides its whole subtree, not just its own graphics.
            if (!canvas->enabled()) return;
            // A canvas with its own sorting order needs a separate group to be sorted by it, but
            // keeps the overlay flag, camera, alpha and masks it inherited. Without the override
            // it stays in its parent's group.
            if (canvas->overrideSorting())
                context.group = &NewGroup(*canvas, context.group->overlay, context.group->camera.TryGet());
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled()) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, or 0.5 when the inner
            // group ignores its parents.
            context.alpha = group->ignoreParentGroups() ? group->alpha() : context.alpha * group->alpha();
        }
    }
    for (const auto& component : object.AllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->enabled() && !graphic->IsDestroyed()) Emit(*graphic, context);
    }
    // Children come after the object's own graphics and so are drawn over them, later siblings
    // over earlier ones.
    for (Transform* child : node.Children())
        Walk(*child, context, false);
}

void CanvasBuilder::Emit(Graphic& graphic, const Context& context) {
    UiDrawGroup& group = *context.group;
    // Numbered in drawing order across all canvases of an update; graphics that turn out empty or
    // fully masked take a number too.
    graphic._depth = _depth++;
    group.graphics.emplace_back(&graphic);
    const int builds = graphic.RebuildCount();
    const VertexHelper& mesh = graphic.GetMesh();
    // GetMesh may rebuild the mesh, and the changed count is how that is noticed.
    if (graphic.RebuildCount() != builds) ++_rebuilt;
    if (mesh.Indices().empty()) return;

    const auto first = static_cast<std::uint32_t>(group.indices.size());
    if (!context.clip) {
        const auto base = static_cast<std::uint32_t>(group.vertices.size());
        Place(mesh, context, group.vertices);
        AppendIndices(mesh, base, group);
    } else {
        _placed.clear();
        Place(mesh, context, _placed);
        // Reads _placed, so the mesh has to be placed first. With Cover::None nothing is added and
        // no batch is opened.
        const Cover cover = CoverOf(*context.clip);
        if (cover == Cover::All) AppendPlaced(mesh, group);
        if (cover == Cover::Part) AppendClipped(mesh, *context.clip, group);
    }
    const auto added = static_cast<std::uint32_t>(group.indices.size()) - first;
    if (added == 0) return;

    Texture* texture = graphic.mainTexture();
    Material* material = graphic.material();
    // Only the last batch is compared, since joining an earlier one would change the drawing
    // order: textures A, A, B, A give three batches.
    if (group.batches.empty() || group.batches.back().texture.TryGet() != texture ||
        group.batches.back().material.TryGet() != material)
        group.batches.push_back({Ref<Texture>(texture), Ref<Material>(material), first, 0});
    group.batches.back().indexCount += added;
}

void CanvasBuilder::Place(const VertexHelper& mesh, const Context& context,
                          std::vector<InterfaceVertex>& out) {
    for (const UIVertex& v : mesh.Vertices()) {
        std::uint8_t alpha = v.color.a;
        // Skipped from 1 upwards, so the product cannot exceed 255. An alpha of 200 in a group at
        // 0.5 becomes 100.
        if (context.alpha < 1.0f) alpha = static_cast<std::uint8_t>(std::lround(alpha * context.alpha));
        const Vector3 position(context.toWorld * Vector4(v.position, 1.0f));
        out.push_back({position, {v.color.r, v.color.g, v.color.b, alpha}, v.uv0});
    }
}

CanvasBuilder::Cover CanvasBuilder::CoverOf(const Clip& clip) const {
    Cover cover = Cover::All;
    // Compares the mesh's bounding box with each mask in that mask's own space. Part does not end
    // the loop, because a mask further out may still hide everything. The box can overlap a mask
    // that no triangle touches; AppendClipped then simply adds nothing.
    for (const Clip* c = &clip; c; c = c->outer) {
        Vector2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
        for (const InterfaceVertex& v : _placed) {
            const Vector2 p = InPlane(c->worldToLocal, v.position);
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        const Rect& r = c->rect;
        if (max.x <= r.xMin() || min.x >= r.xMax() || max.y <= r.yMin() || min.y >= r.yMax())
            return Cover::None;
        if (min.x < r.xMin() || max.x > r.xMax() || min.y < r.yMin() || max.y > r.yMax()) cover = Cover::Part;
    }
    return cover;
}

void CanvasBuilder::AppendPlaced(const VertexHelper& mesh, UiDrawGroup& group) const {
    const auto base = static_cast<std::uint32_t>(group.vertices.size());
    group.vertices.insert(group.vertices.end(), _placed.begin(), _placed.end());
    AppendIndices(mesh, base, group);
}

void CanvasBuilder::AppendIndices(const VertexHelper& mesh, std::uint32_t base, UiDrawGroup& group) {
    // Mesh indices count from 0, so they are shifted past the vertices already in the group: with
    // 40 there, index 2 becomes 42.
    for (std::uint32_t i : mesh.Indices())
        group.indices.push_back(base + i);
}

void CanvasBuilder::AppendClipped(const VertexHelper& mesh, const Clip& clip, UiDrawGroup& group) {
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
        _polygon.assign({_placed[indices[t]], _placed[indices[t + 1]], _placed[indices[t + 2]]});
        // Each cut works on the result of the one before, so what remains lies inside all masks of
        // the chain. The loops stop once nothing is left.
        for (const Clip* c = &clip; c && !_polygon.empty(); c = c->outer)
            for (int edge = 0; edge < 4 && !_polygon.empty(); ++edge) {
                CutAlong(c->worldToLocal, c->rect, edge, _polygon, _cut);
                _polygon.swap(_cut);
            }
        // Fewer than three corners enclose no area.
        if (_polygon.size() < 3) continue;
        const auto base = static_cast<std::uint32_t>(group.vertices.size());
        group.vertices.insert(group.vertices.end(), _polygon.begin(), _polygon.end());
        // The cut triangle is still convex, so a fan from its first corner fills it: five corners
        // give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
        for (std::uint32_t k = 1; k + 1 < _polygon.size(); ++k) {
            group.indices.push_back(base);
            group.indices.push_back(base + k);
            group.indices.push_back(base + k + 1);
        }
    }
}

} // namespace Engine::Detail
