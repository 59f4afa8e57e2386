#pragma once
// The per-frame canvas update: fits overlay canvases to the screen, runs the layout controllers,
// rebuilds the meshes of graphics that changed, and places every visible graphic's mesh into the
// draw list of its sorting group (in screen pixels for overlays, in world space otherwise). It
// runs once a frame at the end of the frame, before drawing, and on Canvas::ForceUpdateCanvases.
// Buffers are reused from frame to frame: an unchanged interface allocates nothing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
class Texture;
class Transform;
} // namespace Engine

namespace Engine::Detail {

// Consecutive triangles that share a texture and a material.
struct UiBatch {
    Ref<Texture> texture;
    Ref<Material> material;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Everything one sorting group draws, in order.
struct UiDrawGroup {
    Ref<Canvas> canvas; // the root or overriding canvas that owns the group
    int sortingOrder = 0;
    int serial = 0;      // enable order of the canvas, for ties
    bool overlay = true; // screen pixels; else world space seen by `camera`
    Ref<Camera> camera;
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    std::vector<Ref<Graphic>> graphics; // in draw order
};

class CanvasBuilder {
public:
    static CanvasBuilder& Instance();

    // Updates every canvas now.
    void UpdateAll();
    // Updates once per frame of the running engine (the canvases' end-of-frame hook).
    void UpdateForFrame(std::int64_t frame);
    // Forgets the last frame, so that a new engine's first frame updates.
    void Reset() { _lastFrame = -1; }

    // The groups of the last update in draw order: back to front.
    const std::vector<UiDrawGroup*>& Groups() const { return _ordered; }
    // Graphics rebuilt in the last update (for tests and the benchmark).
    int RebuiltLastUpdate() const { return _rebuilt; }

private:
    struct Context {
        UiDrawGroup* group;
        float alpha;
        Matrix4x4 toWorld;
    };
    UiDrawGroup& NewGroup(Canvas& canvas, bool overlay, Camera* camera);
    void Walk(Transform& node, Context context, bool isGroupRoot);
    void Emit(Graphic& graphic, const Context& context);

    std::vector<std::unique_ptr<UiDrawGroup>> _pool;
    std::size_t _used = 0;
    std::vector<UiDrawGroup*> _ordered;
    std::int64_t _lastFrame = -1;
    int _rebuilt = 0;
    int _depth = 0;
};

} // namespace Engine::Detail
