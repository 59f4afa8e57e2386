#include "engine/render/detail/InterfaceBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlResources.h"

#include <cstddef>
#include <numeric>

namespace Engine::Detail {

namespace {
constexpr std::uint32_t None = ~std::uint32_t{0};
}

InterfaceBatcher::InterfaceBatcher(GpuResources& resources) : _resources(resources) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const GLsizei stride = sizeof(Vertex);
    const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_INT, stride, at(offsetof(Vertex, slot)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBindVertexArray(0);
}

InterfaceBatcher::~InterfaceBatcher() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
}

void InterfaceBatcher::Begin(const Matrix4x4& viewProjection, FrameStats& stats) {
    _viewProjection = viewProjection;
    _stats = &stats;
    Restart();
}

void InterfaceBatcher::Restart() {
    _slotCount = 0;
    _vertices.clear();
    _indices.clear();
    _source = nullptr;
}

void InterfaceBatcher::Draw(const InterfaceMesh& mesh) {
    _source = nullptr; // a mesh handed over again may hold other vertices at the same address
    for (const InterfaceBatch& batch : mesh.batches)
        Add(mesh, batch);
}

void InterfaceBatcher::Add(const InterfaceMesh& mesh, const InterfaceBatch& batch) {
    if (batch.indexCount == 0) return;
    const std::int32_t slot = Take(SlotOf(batch));
    if (_source != &mesh) {
        _source = &mesh;
        _placed.assign(mesh.vertices.size(), None);
    }
    const std::size_t end =
        std::min<std::size_t>(mesh.indices.size(), std::size_t{batch.firstIndex} + batch.indexCount);
    for (std::size_t i = batch.firstIndex; i + 3 <= end; i += 3)
        AddTriangle(mesh, &mesh.indices[i], slot);
}

// The batch's own texture, else its material's; the material's colour and texture scale and offset.
InterfaceBatcher::Slot InterfaceBatcher::SlotOf(const InterfaceBatch& batch) {
    const Material* material = batch.material.TryGet();
    Texture* texture = batch.texture.TryGet();
    if (!texture && material) texture = material->mainTexture();
    Slot slot;
    slot.texture = _resources.TextureFor(texture);
    if (!material) return slot;
    const Color c = material->color();
    slot.color = {c.r, c.g, c.b, c.a};
    slot.textureST = Vector4(material->mainTextureScale(), material->mainTextureOffset());
    return slot;
}

std::int32_t InterfaceBatcher::Take(const Slot& slot) {
    for (int s = 0; s < _slotCount; ++s)
        if (_slots[static_cast<std::size_t>(s)] == slot) return s;
    if (_slotCount == Shaders::ColoredSlots) Flush();
    _slots[static_cast<std::size_t>(_slotCount)] = slot;
    return _slotCount++;
}

// A triangle with a corner outside the mesh's vertices is left out.
void InterfaceBatcher::AddTriangle(const InterfaceMesh& mesh, const std::uint32_t* corners,
                                   std::int32_t slot) {
    for (int k = 0; k < 3; ++k)
        if (corners[k] >= mesh.vertices.size()) return;
    for (int k = 0; k < 3; ++k)
        _indices.push_back(VertexFor(mesh, corners[k], slot));
}

// Vertices shared by triangles of one slot are sent once; one shared across slots is sent again.
std::uint32_t InterfaceBatcher::VertexFor(const InterfaceMesh& mesh, std::uint32_t index, std::int32_t slot) {
    std::uint32_t& placed = _placed[index];
    if (placed != None && _vertices[placed].slot == slot) return placed;
    const InterfaceVertex& v = mesh.vertices[index];
    placed = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({v.position, v.color, v.uv, slot});
    return placed;
}

void InterfaceBatcher::Flush() {
    const Program& p = _resources.colored;
    if (_indices.empty() || !p.id || !_stats) return Restart();
    glUseProgram(p.id);
    glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, &_viewProjection[0][0]);
    std::array<GLint, Shaders::ColoredSlots> units{};
    std::iota(units.begin(), units.end(), 0);
    glUniform1iv(p[Uniform::SlotTextures], Shaders::ColoredSlots, units.data());
    std::array<Vector4, Shaders::ColoredSlots> colors{}, textureST{};
    for (int s = 0; s < _slotCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        colors[i] = _slots[i].color;
        textureST[i] = _slots[i].textureST;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(s));
        glBindTexture(GL_TEXTURE_2D, _slots[i].texture);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniform4fv(p[Uniform::SlotColors], _slotCount, &colors[0][0]);
    glUniform4fv(p[Uniform::SlotTextureST], _slotCount, &textureST[0][0]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // interface meshes and strips wind either way
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                 _indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats->drawCalls;
    Restart();
}

} // namespace Engine::Detail
