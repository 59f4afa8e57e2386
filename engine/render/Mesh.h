#pragma once
// Triangle meshes: positions, normals and texture coordinates, with one index list per sub-mesh
// (a renderer draws sub-mesh i with its material i). Built-in primitives are shared and must not
// be changed; a mesh composed of primitive parts is how templates model tanks and props.
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Unit-sized and centred on the origin: Cube 1 x 1 x 1, Sphere of diameter 1, Cylinder and Cone
// 1 across and 2 tall, Capsule 1 across and 2 tall, Plane 10 x 10 facing up, Quad
// 1 x 1 facing -z (towards a camera looking along +z).
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

// The primitive of a name ("Cube", "cylinder"...), ignoring case; false when unknown.
bool PrimitiveFromName(std::string_view name, PrimitiveType& out);

// One primitive placed inside a composed mesh, drawn with the renderer's material `submesh`.
struct MeshPart {
    ENGINE_RECORD(MeshPart)
public:
    std::string primitive = "Cube";
    Vector3 position{0};
    Vector3 rotation{0}; // Euler angles in degrees
    Vector3 scale{1};
    int submesh = 0;
    bool operator==(const MeshPart&) const = default;

    static void Describe(TypeBuilder<MeshPart>& type) {
        type.Field("primitive", &MeshPart::primitive)
            .Field("position", &MeshPart::position)
            .Field("rotation", &MeshPart::rotation)
            .Field("scale", &MeshPart::scale)
            .Field("submesh", &MeshPart::submesh);
    }
};

class Mesh final : public Object {
    ENGINE_TYPE(Mesh, Object)
public:
    Mesh() = default;

    // ---- Contents (each change bumps the version, so the GPU copy follows)
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uv);
    // Triangles of one sub-mesh, three indexes each; the sub-mesh count grows to fit.
    void SetTriangles(std::vector<std::uint32_t> indexes, int submesh = 0);
    const std::vector<std::uint32_t>& GetTriangles(int submesh) const; // throws std::out_of_range
    int subMeshCount() const { return static_cast<int>(_submeshes.size()); }
    // Box around the vertices, in the mesh's own space.
    Bounds bounds() const { return _bounds; }
    std::uint64_t version() const { return _version; }

    // ---- Built-in and composed meshes
    // The shared mesh of a primitive; lives as long as the process.
    static Mesh& Primitive(PrimitiveType type);
    // One mesh made of the parts; an unknown primitive name throws std::invalid_argument.
    static std::unique_ptr<Mesh> Compose(const std::vector<MeshPart>& parts);

private:
    void Changed();
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<std::vector<std::uint32_t>> _submeshes;
    Bounds _bounds;
    std::uint64_t _version = 1;
};

} // namespace Engine
