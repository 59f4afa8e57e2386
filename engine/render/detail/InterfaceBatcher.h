#pragma once
// The interface painter: draws vertex-coloured, textured triangles (the interface, particles and
// trails) in as few draws as it can. Batches are gathered in the order they are handed over,
// whatever mesh they come from, and drawn together while they sample one texture: the atlas
// (see TextureAtlas.h) holds the interface's usual textures, so only a texture that cannot go in
// ends a draw; material colours are looked up per vertex (up to 16 in one draw). Because a draw
// keeps the order of its triangles, what is handed over later still covers what came before. It
// draws blended, both faces, writing no depth; the caller sets the depth test and flushes before
// drawing anything else.
#include "engine/render/Fwd.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/detail/Shaders.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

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
    // One batch of `mesh`.
    void Add(const InterfaceMesh& mesh, const InterfaceBatch& batch);
    // Draws what was gathered; nothing when nothing was.
    void Flush();

private:
    struct Vertex {
        Vector3 position;
        std::array<std::uint8_t, 4> color;
        Vector2 uv;
        Vector4 clamp;
        std::int32_t slot;
    };
    // How one batch's vertices are made: its colour slot, the scale and offset of its texture
    // coordinates into the texture drawn, and their clamping box.
    struct Style {
        std::int32_t slot;
        Vector2 scale, offset;
        Vector4 clamp;
    };
    Style StyleOf(const InterfaceBatch& batch);
    // The slot of the colour and desaturation in the draw being gathered, drawing what was
    // gathered when all are taken.
    std::int32_t Take(const Vector4& color, float desaturate);
    void UseTexture(GLuint texture);
    void AddTriangle(const InterfaceMesh& mesh, const std::uint32_t* corners, const Style& style);
    std::uint32_t VertexFor(const InterfaceMesh& mesh, std::uint32_t index, const Style& style);
    // Nothing gathered, no slot taken.
    void Restart();

    GpuResources& _resources;
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    Matrix4x4 _viewProjection{1};
    FrameStats* _stats = nullptr;
    GLuint _texture = 0; // of the draw being gathered
    std::array<Vector4, Shaders::ColoredSlots> _colors;
    std::array<float, Shaders::ColoredSlots> _desaturate{};
    int _colorCount = 0;
    std::vector<Vertex> _vertices; // of the draw being gathered; kept from draw to draw
    std::vector<std::uint32_t> _indices;
    // Where each vertex of the mesh being added went in _vertices, and for which batch (a vertex
    // is shared only inside one batch).
    struct Placed {
        std::uint32_t at = 0;
        std::uint64_t batch = 0;
    };
    const InterfaceMesh* _source = nullptr;
    std::vector<Placed> _placed;
    std::uint64_t _batchSerial = 0;
};

} // namespace Engine::Detail
