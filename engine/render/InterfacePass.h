#pragma once
// Where the interface shows in a frame. The renderer asks its interface source for geometry at
// two points:
// - inside each camera's pass, just after the camera has drawn its scene: the world-space
//   interface that camera shows, seen with its view and projection, hidden by the scene in front
//   of it (depth tested, writing no depth) and drawn into the camera's target;
// - once every camera has drawn, before screen captures are read: the overlays, over everything,
//   their positions in screen pixels from the bottom-left corner (z is ignored).
// Interface geometry is vertex-coloured, textured triangles blended over what is behind them,
// drawn in the order handed over. A null render device asks for nothing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct InterfaceVertex {
    Vector3 position{0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255}; // red, green, blue, alpha
    Vector2 uv{0};
};

// A run of the index list drawn with one texture and one material. The colour is the vertex
// colour times the texture times the material's colour, moved towards its grey by the material's
// float "_Desaturate" (0 none, 1 all grey); without a texture of its own the batch samples the
// material's texture (with its offset and scale), else plain white.
struct InterfaceBatch {
    Ref<Texture> texture;
    Ref<Material> material;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Triangles as index triples into the vertices, drawn batch after batch.
struct InterfaceMesh {
    std::vector<InterfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<InterfaceBatch> batches;
};

// Draws meshes at the point of the frame it was handed out for; only valid during that call.
class InterfacePainter {
public:
    virtual void Draw(const InterfaceMesh& mesh) = 0;

protected:
    ~InterfacePainter() = default;
};

// What the renderer asks for interface geometry (the interface module is one).
class InterfaceSource {
public:
    // Just after `camera` has drawn its scene: the world-space meshes it shows, back to front.
    virtual void DrawWorld(const Camera& camera, InterfacePainter& painter) = 0;
    // After every camera: the overlays, back to front.
    virtual void DrawOverlays(InterfacePainter& painter) = 0;

protected:
    ~InterfaceSource() = default;
};

namespace InterfacePass {
// Makes `source` the one the renderer asks; null asks nobody. It must live until it is replaced.
void Source(InterfaceSource* source);
// The source asked now, or null.
InterfaceSource* Source();
} // namespace InterfacePass

} // namespace Engine
