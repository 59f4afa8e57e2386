#pragma once
// The mesh of one interface graphic, built in the element's own space: vertices with a position,
// an 8-bit colour and a texture coordinate, and triangles as index triples. Mesh modifiers (a
// shadow, an outline) read the triangles as a flat vertex stream and write it back.
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    // Rounds each channel of a colour clamped to [0, 1].
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct UIVertex {
    Vector3 position{0};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0{0};
};

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv) { _vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c);
    // Four vertices in order (bottom left, top left, top right, bottom right) as two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    // An axis-aligned rectangle in one colour, its corners at the texture coordinates' corners.
    void AddQuad(Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax);

    // Every triangle's three vertices, in order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces the mesh with a flat stream of triangles.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
