#pragma once
// The interface painter: draws vertex-coloured, textured triangles (the interface, particles and
// trails) in as few draws as it can. Batches are gathered in the order they are handed over,
// whatever mesh they come from, and drawn together while one draw can sample them all: up to
// eight different textures and material settings. Because a draw keeps the order of its
// triangles, what is handed over later still covers what came before. It draws blended, both
// faces, writing no depth; the caller sets the depth test and flushes before drawing anything
// else.
#include "engine/render/InterfacePass.h"
#include "engine/render/detail/Shaders.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {
struct FrameStats;
} // namespace Engine

namespace Engine::Detail {

class GpuResources;

class InterfaceBatcher final : public InterfacePainter {
public:
    explicit InterfaceBatcher(GpuResources& resources);
    ~InterfaceBatcher();
    InterfaceBatcher(const InterfaceBatcher&) = delete;
    InterfaceBatcher& operator=(const InterfaceBatcher&) = delete;

    // Starts gathering for draws seen through `viewProjection`, each counted in `stats`, which
    // must outlive the gathering.
    void Begin(const Matrix4x4& viewProjection, FrameStats& stats);
    // Every batch of `mesh`, in order.
    void Draw(const InterfaceMesh& mesh) override;
    // One batch of `mesh` (its indices must name vertices of `mesh`).
    void Add(const InterfaceMesh& mesh, const InterfaceBatch& batch);
    // Draws what was gathered; nothing when nothing was.
    void Flush();

private:
    // What a batch samples and how it tints: the texture, the material's colour and its texture
    // coordinates' scale and offset.
    struct Slot {
        GLuint texture = 0;
        Vector4 color{1};
        Vector4 textureST{1, 1, 0, 0};
        bool operator==(const Slot&) const = default;
    };
    struct Vertex {
        Vector3 position;
        std::array<std::uint8_t, 4> color;
        Vector2 uv;
        std::int32_t slot;
    };
    Slot SlotOf(const InterfaceBatch& batch);
    // The slot's index in the draw being gathered, drawing what was gathered when all are taken.
    std::int32_t Take(const Slot& slot);
    void AddTriangle(const InterfaceMesh& mesh, const std::uint32_t* corners, std::int32_t slot);
    std::uint32_t VertexFor(const InterfaceMesh& mesh, std::uint32_t index, std::int32_t slot);
    // Nothing gathered, no slot taken.
    void Restart();

    GpuResources& _resources;
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    Matrix4x4 _viewProjection{1};
    FrameStats* _stats = nullptr;
    std::array<Slot, Shaders::ColoredSlots> _slots;
    int _slotCount = 0;
    std::vector<Vertex> _vertices; // of the draw being gathered; kept from draw to draw
    std::vector<std::uint32_t> _indices;
    // Where each vertex of the mesh being added went in _vertices (None: not yet).
    const InterfaceMesh* _source = nullptr;
    std::vector<std::uint32_t> _placed;
};

} // namespace Engine::Detail
