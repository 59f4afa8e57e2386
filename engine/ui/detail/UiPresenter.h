#pragma once
// Draws the canvas builder's groups through the renderer's public objects, until the renderer
// offers an interface pass of its own. Each batch becomes an unlit, blended mesh renderer:
// - overlays far from the scene (no scene camera reaches them), seen by a camera of their own
//   that draws after every other one, each batch a little nearer than the one before;
// - world-space canvases in the world, each batch at its centre so that it sorts among the
//   scene's blended objects, on its canvas's layer.
// The renderer's materials carry one colour, so a batch is split where its vertex colour
// changes. Meshes are sent again only when their contents change.
#include "engine/core/GameObject.h"
#include "engine/render/Fwd.h"
#include "engine/ui/detail/CanvasBuilder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Detail {

class UiPresenter {
public:
    static UiPresenter& Instance();
    ~UiPresenter();
    // Mirrors this frame's groups, back to front.
    void Present(const std::vector<UiDrawGroup*>& groups);

    // The overlay's place, far along x from any scene.
    static constexpr float OverlayOffset = 100000.0f;
    static constexpr int UiLayer = 5;

private:
    struct Slot {
        Ref<GameObject> object;
        std::unique_ptr<Mesh> mesh;
        std::unique_ptr<Material> material;
        std::uint64_t hash = 0;
    };
    void EnsureRoot();
    Slot& NextSlot();
    // Draws triangles [from, to) of the group's index list, all of one colour, as one renderer.
    void Draw(const UiDrawGroup& group, const UiBatch& batch, std::size_t from, std::size_t to, int order);

    Ref<GameObject> _root;
    Ref<Camera> _camera;
    std::vector<Slot> _slots;
    std::size_t _used = 0;
    std::vector<Vector3> _positions;
    std::vector<Vector2> _uvs;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine::Detail
