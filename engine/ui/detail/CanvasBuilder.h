#pragma once
// The per-frame canvas update: fits overlay canvases to the screen, runs the layout controllers,
// rebuilds the meshes of graphics that changed, and places every visible graphic's mesh into the
// draw list of its sorting group (in screen pixels for overlays, in world space otherwise). It
// runs once a frame at the end of the frame, before drawing, and on Canvas::ForceUpdateCanvases.
// Buffers are reused from frame to frame: an unchanged interface allocates nothing. Below a
// RectMask2D the triangles are cut to the mask's rectangle in the mask's plane.
//
// The builder is the renderer's interface source: the renderer draws the groups of the last
// update, overlays over the screen and world-space groups in the view of their camera.
#include "engine/core/Fwd.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"
#include "engine/render/InterfacePass.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

// Everything one sorting group draws, in order: its mesh, a batch wherever the texture or the
// material changes.
struct UiDrawGroup : InterfaceMesh {
    Ref<Canvas> canvas; // the root or overriding canvas that owns the group
    int sortingOrder = 0;
    int serial = 0;      // enable order of the canvas, for ties
    bool overlay = true; // screen pixels; else world space seen by `camera`
    Ref<Camera> camera;
    std::vector<Ref<Graphic>> graphics; // in draw order
};

class CanvasBuilder final : public InterfaceSource {
public:
    static CanvasBuilder& Instance();
    CanvasBuilder(const CanvasBuilder&) = delete;
    CanvasBuilder& operator=(const CanvasBuilder&) = delete;

    // Updates every canvas now.
    void UpdateAll();
    // Updates once per frame of the running engine (the canvases' end-of-frame hook).
    void UpdateForFrame(std::int64_t frame);
    // Forgets the last frame and its groups (nothing is drawn until the next update), so that a
    // new engine's first frame updates.
    void Reset();

    // The groups of the last update in draw order: back to front.
    const std::vector<UiDrawGroup*>& Groups() const { return _ordered; }
    // Graphics rebuilt in the last update (for tests and the benchmark).
    int RebuiltLastUpdate() const { return _rebuilt; }

    // ---- Drawing (the renderer asks)
    // The world-space groups whose camera is `camera` and whose canvas is on one of its layers.
    void DrawWorld(const Camera& camera, InterfacePainter& painter) override;
    void DrawOverlays(InterfacePainter& painter) override;

private:
    CanvasBuilder();
    ~CanvasBuilder();
    // A mask's rectangle and the way into its plane; the masks above it follow `outer`.
    struct Clip {
        Matrix4x4 worldToLocal;
        Rect rect;
        const Clip* outer;
    };
    struct Context {
        UiDrawGroup* group;
        float alpha;
        Matrix4x4 toWorld;
        const Clip* clip;
    };
    enum class Cover { None, Part, All };
    UiDrawGroup& NewGroup(Canvas& canvas, bool overlay, Camera* camera);
    void Walk(Transform& node, Context context, bool isGroupRoot);
    void Emit(Graphic& graphic, const Context& context);
    // Appends the graphic's vertices in world space, its alpha applied, to `out`.
    void Place(const VertexHelper& mesh, const Context& context, std::vector<InterfaceVertex>& out);
    // How much of the placed vertices' box lies inside every mask.
    Cover CoverOf(const Clip& clip) const;
    // The vertices in _placed, with the mesh's triangles.
    void AppendPlaced(const VertexHelper& mesh, UiDrawGroup& group) const;
    static void AppendIndices(const VertexHelper& mesh, std::uint32_t base, UiDrawGroup& group);
    // Cuts each triangle to every mask and appends what is left as a fan.
    void AppendClipped(const VertexHelper& mesh, const Clip& clip, UiDrawGroup& group);

    std::vector<std::unique_ptr<UiDrawGroup>> _pool;
    std::size_t _used = 0;
    std::vector<UiDrawGroup*> _ordered;
    std::vector<InterfaceVertex> _placed, _polygon, _cut; // scratch, kept between frames
    std::int64_t _lastFrame = -1;
    int _rebuilt = 0;
    int _depth = 0;
};

} // namespace Engine::Detail
