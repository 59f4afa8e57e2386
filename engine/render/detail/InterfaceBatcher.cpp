/*
 * Collects triangles on the CPU and sends them to GL as one indexed draw when the texture changes,
 * the colour slots run out or the caller asks. Begin comes first, then Draw or Add, then a final
 * Flush. For each batch, StyleOf settles texture and slot, and may draw what was gathered before,
 * prior to any of the batch's vertices being added; a batch therefore never straddles two draws.
 * Restart empties the gathered state after each draw, including the record of which mesh's
 * vertices were already placed.
 */
#include "engine/render/detail/InterfaceBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlResources.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace Engine::Detail {

namespace {
// A texture drawn on its own samples wherever the coordinates point (its own wrapping holds).
constexpr float Far = std::numeric_limits<float>::max();
const Vector4 NoClamp(-Far, -Far, Far, Far);
} // namespace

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
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, clamp)));
    glEnableVertexAttribArray(4);
    glVertexAttribIPointer(4, 1, GL_INT, stride, at(offsetof(Vertex, slot)));
    // Stays recorded in the vertex array, which is why Flush can fill the index buffer without
    // binding it.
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

// Clearing the source matters as much as the rest: the places remembered for its vertices point
// into the list just emptied. The texture may stay, as it is compared only while indices are
// waiting.
void InterfaceBatcher::Restart() {
    _colorCount = 0;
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
    // Has to come before the source check: it may flush, which clears the source, and the places
    // are then reset below.
    const Style style = StyleOf(batch);
    if (_source != &mesh) {
        _source = &mesh;
        _placed.assign(mesh.vertices.size(), Placed{});
    }
    // Goes up before use, so the first batch is 1 and the 0 in a fresh Placed means not placed
    // yet.
    ++_batchSerial;
    // Clips the batch to the mesh's indices, and the loop drops an incomplete last triangle. With
    // 12 indices, a batch from 6 of length 8 ends at 12 and gives the triangles at 6 and 9.
    const std::size_t end =
        std::min<std::size_t>(mesh.indices.size(), std::size_t{batch.firstIndex} + batch.indexCount);
    for (std::size_t i = batch.firstIndex; i + 3 <= end; i += 3)
        AddTriangle(mesh, &mesh.indices[i], style);
}

// The batch's own texture, else its material's, from the atlas where it can be; the material's
// colour and texture scale and offset.
InterfaceBatcher::Style InterfaceBatcher::StyleOf(const InterfaceBatch& batch) {
    const Material* material = batch.material.TryGet();
    Texture* texture = batch.texture.TryGet();
    if (!texture && material) texture = material->mainTexture();
    Vector2 scale(1), offset(0);
    if (material) {
        scale = material->mainTextureScale();
        offset = material->mainTextureOffset();
    }
    Style style{0, scale, offset, NoClamp};
    if (TextureAtlas::Region region; _resources.Atlas().Find(texture, region)) {
        UseTexture(_resources.Atlas().Id());
        // Folds the material's scale and offset into the atlas region, so one multiply and add per
        // vertex does both. With scale 1, offset 0.5, region size 0.5 and region min 0.25, a
        // coordinate of 0.5 becomes 0.5 * 0.5 + 0.5 = 0.75.
        style = {0, scale * region.size, offset * region.size + region.min, region.clamp};
    } else {
        UseTexture(_resources.TextureFor(texture));
    }
    const Color c = material ? material->color() : Color::White();
    const float desaturate = material ? std::clamp(material->GetFloat("_Desaturate"), 0.0f, 1.0f) : 0.0f;
    // Taken after UseTexture, whose flush would empty the slots and leave an earlier number
    // meaningless.
    style.slot = Take({c.r, c.g, c.b, c.a}, desaturate);
    return style;
}

void InterfaceBatcher::UseTexture(GLuint texture) {
    // Draws with the old texture before the new one replaces it.
    if (texture != _texture && !_indices.empty()) Flush();
    _texture = texture;
}

std::int32_t InterfaceBatcher::Take(const Vector4& color, float desaturate) {
    for (int s = 0; s < _colorCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        if (_colors[at] == color && _desaturate[at] == desaturate) return s;
    }
    // With 16 slots in use, a seventeenth distinct pair draws what is waiting and gets slot 0 of
    // the next draw.
    if (_colorCount == Shaders::ColoredSlots) Flush();
    _colors[static_cast<std::size_t>(_colorCount)] = color;
    _desaturate[static_cast<std::size_t>(_colorCount)] = desaturate;
    return _colorCount++;
}

// A triangle with a corner outside the mesh's vertices is left out.
void InterfaceBatcher::AddTriangle(const InterfaceMesh& mesh, const std::uint32_t* corners,
                                   const Style& style) {
    // All three corners are checked before any is added, so the index list stays a multiple of
    // three.
    for (int k = 0; k < 3; ++k)
        if (corners[k] >= mesh.vertices.size()) return;
    for (int k = 0; k < 3; ++k)
        _indices.push_back(VertexFor(mesh, corners[k], style));
}

std::uint32_t InterfaceBatcher::VertexFor(const InterfaceMesh& mesh, std::uint32_t index,
                                          const Style& style) {
    Placed& placed = _placed[index];
    // Reuse stops at the batch's end because the slot, clamp and transformed uv are stored in the
    // vertex itself.
    if (placed.batch == _batchSerial) return placed.at;
    const InterfaceVertex& v = mesh.vertices[index];
    placed = {static_cast<std::uint32_t>(_vertices.size()), _batchSerial};
    _vertices.push_back({v.position, v.color, v.uv * style.scale + style.offset, style.clamp, style.slot});
    return placed.at;
}

void InterfaceBatcher::Flush() {
    const Program& p = _resources.colored;
    // Without a built program or a Begin, the gathered triangles are dropped, so they do not pile
    // up.
    if (_indices.empty() || !p.id || !_stats) return Restart();
    glUseProgram(p.id);
    glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, &_viewProjection[0][0]);
    glUniform4fv(p[Uniform::SlotColors], _colorCount, &_colors[0][0]);
    glUniform1fv(p[Uniform::SlotDesaturate], _colorCount, _desaturate.data());
    glUniform1i(p[Uniform::MainTex], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The blend, depth mask and culling settings stay as set here after the draw, and so does the
    // bound vertex array.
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
