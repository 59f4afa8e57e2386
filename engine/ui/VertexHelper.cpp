/*
 * Collects vertices and triangle indices for one graphic. Quads share corners through indices; the
 * stream functions unfold them to three vertices per triangle and load such a list back.
 */
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Color32 Color32::From(const Color& c) {
    const auto channel = [](float v) {
        // Rounds to the nearest step: 0.5 becomes 127.5 and then 128, and 1.2 is clamped to 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void VertexHelper::Clear() {
    _vertices.clear();
    _indices.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    _indices.push_back(static_cast<std::uint32_t>(a));
    _indices.push_back(static_cast<std::uint32_t>(b));
    _indices.push_back(static_cast<std::uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the vertices are added, so the indices point at this quad: after 4 vertices
    // they are 4, 5, 6 and 6, 7, 4.
    const int first = currentVertCount();
    for (const UIVertex& v : quad)
        _vertices.push_back(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    AddUIVertexQuad(
        {UIVertex{{min.x, min.y, 0}, color, uvMin}, UIVertex{{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}},
         UIVertex{{max.x, max.y, 0}, color, uvMax}, UIVertex{{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}});
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // A quad of 4 vertices becomes 6, since shared corners are repeated.
    stream.reserve(_indices.size());
    for (std::uint32_t i : _indices)
        stream.push_back(_vertices[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    Clear();
    _vertices = stream;
    // Every vertex gets its own index; repeated corners are not merged again.
    _indices.resize(stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i)
        _indices[i] = static_cast<std::uint32_t>(i);
}

} // namespace Engine
