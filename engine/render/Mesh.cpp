/*
 * Builds triangle meshes in memory and keeps their bounds and version in step with their contents.
 * BuildPrimitive fills a Builder with triangles of either winding, OrientTriangles flips those
 * that face the wrong way, and Mesh::Primitive moves the result into a mesh cached per type.
 * Mesh::Compose looks those primitives up by name, transforms copies of their vertices into one
 * common list and sorts the indexes by sub-mesh. The setters store their data first and then call
 * Changed(), which reads the stored vertices.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;

// Mesh data under construction. Vertex grows v, n and uv together, so one index addresses the same
// vertex in all three, and shapes appended one after another share the lists.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> tri;
    std::uint32_t Vertex(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    // Two triangles; one that collapses (at a pole or a tip) is left out.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Compares positions, not indexes, because the lathe gives coinciding points separate
        // vertices. On the cone's top ring, c and d of each quad are both the tip, so a-b-c stays
        // and a-c-d is dropped.
        if (v[a] == v[b] || v[b] == v[c] || v[a] == v[c]) return;
        tri.insert(tri.end(), {a, b, c});
    }
    // A grid of rings x segments around the y axis; `at(ring, segment)` gives position and normal.
    template <class F> void Lathe(int rings, int segments, F at) {
        // Each ring has segments + 1 vertices: the last repeats the first one's place but with u =
        // 1 instead of 0, so the texture doesn't run backwards across the seam. With 18 segments a
        // row is 19 long; in an empty builder, ring 1, segment 2 starts at index 21 and its quad
        // is 21, 22, 41, 40.
        const auto first = static_cast<std::uint32_t>(v.size());
        for (int r = 0; r <= rings; ++r)
            for (int s = 0; s <= segments; ++s) {
                auto [p, normal] = at(r, s);
                Vertex(p, normal, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
            }
        const auto row = static_cast<std::uint32_t>(segments + 1);
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const std::uint32_t a = first + r * row + s;
                Quad(a, a + 1, a + row + 1, a + row);
            }
    }
    // A flat disc at height y facing up (+1) or down (-1).
    void Disc(float y, float radius, float facing, int segments) {
        // The disc has its own vertices even where it meets a side wall, because its normals point
        // along y and the wall's do not.
        const std::uint32_t centre = Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(v.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Pi * s / segments;
            Vertex({std::cos(a) * radius, y, std::sin(a) * radius}, {0, facing, 0},
                   {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int s = 0; s < segments; ++s)
            Triangle(centre, first + s, first + s + 1);
    }
};

Vector3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

Builder BuildPrimitive(PrimitiveType type) {
    Builder b;
    constexpr int Segments = 18;
    switch (type) {
    case PrimitiveType::Cube: {
        const Vector3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const Vector3& n : axes) {
            // u must not be parallel to n, or the cross product would be zero, so the two y faces
            // use x instead. For n = (1, 0, 0), u is y, w is z and the first corner is (0.5, -0.5,
            // -0.5).
            const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            const Vector3 w = glm::cross(n, u);
            const Vector3 c = n * 0.5f;
            const std::uint32_t a = b.Vertex(c - u * 0.5f - w * 0.5f, n, {0, 0});
            const std::uint32_t bb = b.Vertex(c + u * 0.5f - w * 0.5f, n, {1, 0});
            const std::uint32_t cc = b.Vertex(c + u * 0.5f + w * 0.5f, n, {1, 1});
            const std::uint32_t d = b.Vertex(c - u * 0.5f + w * 0.5f, n, {0, 1});
            b.Quad(a, bb, cc, d);
        }
        break;
    }
    case PrimitiveType::Sphere:
        b.Lathe(10, Segments, [](int r, int s) {
            const float polar = Pi * r / 10, a = 2 * Pi * s / Segments;
            const Vector3 n = Around(a, std::sin(polar), -std::cos(polar));
            return std::pair{n * 0.5f, n};
        });
        break;
    case PrimitiveType::Capsule:
        // Two half spheres of radius 0.5 whose centres sit at y = -0.5 and y = 0.5.
        b.Lathe(11, Segments, [](int r, int s) {
            // The equator is used twice: rings 5 and 6 both get cap 5, one moved to y = -0.5 and
            // the other to y = 0.5, and the quads between them form the straight side.
            const int cap = r <= 5 ? r : r - 1;
            const float polar = Pi * cap / 10, a = 2 * Pi * s / Segments;
            const Vector3 n = Around(a, std::sin(polar), -std::cos(polar));
            return std::pair{n * 0.5f + Vector3(0, r <= 5 ? -0.5f : 0.5f, 0), n};
        });
        break;
    case PrimitiveType::Cylinder:
        b.Lathe(1, Segments, [](int r, int s) {
            const float a = 2 * Pi * s / Segments;
            return std::pair{Around(a, 0.5f, r == 0 ? -1.0f : 1.0f), Around(a, 1.0f, 0.0f)};
        });
        b.Disc(1, 0.5f, 1, Segments);
        b.Disc(-1, 0.5f, -1, Segments);
        break;
    case PrimitiveType::Cone: {
        // Slant normals lean up by the cone's half-angle (radius 0.5 over height 2).
        const float lean = 0.5f / 2.0f;
        b.Lathe(1, Segments, [lean](int r, int s) {
            const float a = 2 * Pi * s / Segments;
            const Vector3 n = glm::normalize(Around(a, 1.0f, lean));
            return std::pair{Around(a, r == 0 ? 0.5f : 0.0f, r == 0 ? -1.0f : 1.0f), n};
        });
        b.Disc(-1, 0.5f, -1, Segments);
        break;
    }
    case PrimitiveType::Plane: {
        const Vector3 up(0, 1, 0);
        // The order in which these Vertex calls run is unspecified, as they are arguments of one
        // call. That does no harm, since each returned index still lands at its own corner.
        b.Quad(b.Vertex({-5, 0, -5}, up, {0, 0}), b.Vertex({5, 0, -5}, up, {1, 0}),
               b.Vertex({5, 0, 5}, up, {1, 1}), b.Vertex({-5, 0, 5}, up, {0, 1}));
        break;
    }
    case PrimitiveType::Quad: {
        const Vector3 back(0, 0, -1);
        b.Quad(b.Vertex({-0.5f, -0.5f, 0}, back, {0, 0}), b.Vertex({0.5f, -0.5f, 0}, back, {1, 0}),
               b.Vertex({0.5f, 0.5f, 0}, back, {1, 1}), b.Vertex({-0.5f, 0.5f, 0}, back, {0, 1}));
        break;
    }
    }
    return b;
}

// Front faces wind counter-clockwise on screen: with y up and z away from the viewer, that is
// a triangle whose edge cross product points against its normal. Builders and mirrored parts
// may produce either winding; this puts every triangle right.
void OrientTriangles(const std::vector<Vector3>& v, const std::vector<Vector3>& n,
                     std::vector<std::uint32_t>& tri) {
    for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
        // The first triangle of a cube's +x face has edges (0, 1, 0) and (0, 1, 1); their cross
        // product (1, 0, 0) points along the normal, so two indexes are swapped. A dot product of
        // zero leaves the triangle as it is.
        const Vector3 cross = glm::cross(v[tri[i + 1]] - v[tri[i]], v[tri[i + 2]] - v[tri[i]]);
        const Vector3 normal = n[tri[i]] + n[tri[i + 1]] + n[tri[i + 2]];
        if (glm::dot(cross, normal) > 0) std::swap(tri[i + 1], tri[i + 2]);
    }
}

} // namespace

bool PrimitiveFromName(std::string_view name, PrimitiveType& out) {
    static const std::pair<const char*, PrimitiveType> names[] = {
        {"sphere", PrimitiveType::Sphere},     {"capsule", PrimitiveType::Capsule},
        {"cylinder", PrimitiveType::Cylinder}, {"cube", PrimitiveType::Cube},
        {"box", PrimitiveType::Cube},          {"plane", PrimitiveType::Plane},
        {"quad", PrimitiveType::Quad},         {"cone", PrimitiveType::Cone}};
    // The table is in lower case, and a new entry must be too, or it will not be found. When
    // nothing matches, out is left untouched.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& [n, type] : names)
        if (lower == n) {
            out = type;
            return true;
        }
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    Changed();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    _normals = std::move(normals);
    Changed();
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
    _uv = std::move(uv);
    Changed();
}
void Mesh::SetTriangles(std::vector<std::uint32_t> indexes, int submesh) {
    if (submesh < 0) throw std::out_of_range("sub-mesh index must be 0 or more");
    // Growing fills skipped slots with empty lists: setting sub-mesh 2 on a mesh with none also
    // creates 0 and 1.
    if (static_cast<int>(_submeshes.size()) <= submesh)
        _submeshes.resize(static_cast<std::size_t>(submesh) + 1);
    _submeshes[static_cast<std::size_t>(submesh)] = std::move(indexes);
    Changed();
}

// The reference is into the mesh's own storage, so don't hold it across a SetTriangles call, which
// may move or replace the lists.
const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) throw std::out_of_range("no such sub-mesh");
    return _submeshes[static_cast<std::size_t>(submesh)];
}

void Mesh::Changed() {
    ++_version;
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starts from the first vertex, not from zero, so that the box doesn't stretch to the origin.
    // Vertices (2, 3, 4) and (5, 1, 4) give min (2, 1, 4) and max (5, 3, 4).
    _bounds = {_vertices[0], _vertices[0]};
    for (const Vector3& p : _vertices) {
        _bounds.min = glm::min(_bounds.min, p);
        _bounds.max = glm::max(_bounds.max, p);
    }
}

Mesh& Mesh::Primitive(PrimitiveType type) {
    static std::map<PrimitiveType, std::unique_ptr<Mesh>> cache;
    std::unique_ptr<Mesh>& slot = cache[type];
    if (!slot) {
        Builder b = BuildPrimitive(type);
        OrientTriangles(b.v, b.n, b.tri);
        slot = std::make_unique<Mesh>();
        slot->SetVertices(std::move(b.v));
        slot->SetNormals(std::move(b.n));
        slot->SetUVs(std::move(b.uv));
        slot->SetTriangles(std::move(b.tri));
        // Indexed by the enum's value, so the order must match PrimitiveType.
        static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad", "Cone"};
        slot->Name(names[static_cast<int>(type)]);
    }
    return *slot;
}

std::unique_ptr<Mesh> Mesh::Compose(const std::vector<MeshPart>& parts) {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<std::vector<std::uint32_t>> submeshes;
    for (const MeshPart& part : parts) {
        PrimitiveType type;
        if (!PrimitiveFromName(part.primitive, type))
            throw std::invalid_argument("unknown primitive \"" + part.primitive + "\"");
        if (part.submesh < 0) throw std::invalid_argument("a part's sub-mesh must be 0 or more");
        const Mesh& p = Primitive(type);
        // Applies scale first, then rotation, then translation. With scale 2 on x, no rotation and
        // position x = 3, a cube corner at x = 0.5 ends up at 0.5 * 2 + 3 = 4.
        const Matrix4x4 m = glm::translate(Matrix4x4(1), part.position) *
                            glm::mat4_cast(Quaternions::Euler(part.rotation)) *
                            glm::scale(Matrix4x4(1), part.scale);
        // Under uneven scale the plain matrix would tilt normals off their surface. With scale (2,
        // 1, 1), the inverse transpose turns the direction (1, 1, 0) into (0.5, 1, 0), which is
        // then normalized.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        // Taken before this part's vertices are added, so that its indexes can be shifted past
        // those of earlier parts. A cube has 24 vertices, so index 0 of a second cube becomes 24.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (std::size_t i = 0; i < p.vertices().size(); ++i) {
            v.push_back(Vector3(m * Vector4(p.vertices()[i], 1)));
            n.push_back(Vectors::Normalized(normalMatrix * p.normals()[i]));
            uv.push_back(p.uv()[i]);
        }
        if (static_cast<int>(submeshes.size()) <= part.submesh)
            submeshes.resize(static_cast<std::size_t>(part.submesh) + 1);
        auto& target = submeshes[static_cast<std::size_t>(part.submesh)];
        for (std::uint32_t index : p.GetTriangles(0))
            target.push_back(base + index);
    }
    // A part with a negative scale on one axis is mirrored, which reverses its winding. This has
    // to run before v and n are moved into the mesh.
    for (auto& tri : submeshes)
        OrientTriangles(v, n, tri);
    auto mesh = std::make_unique<Mesh>();
    mesh->Name("Composed");
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    for (std::size_t i = 0; i < submeshes.size(); ++i)
        mesh->SetTriangles(std::move(submeshes[i]), static_cast<int>(i));
    return mesh;
}

ENGINE_REGISTER(Mesh);
ENGINE_REGISTER(MeshPart);

} // namespace Engine
