/*
 * Resolves which mesh an object draws, which materials it uses and how large it is in the world.
 * MeshFilter turns its recipe into a mesh on demand and remembers the result, and MeshRenderer
 * reads that mesh through the filter on the same object. Renderer holds the material list and
 * swaps a shared material for a private copy when one is asked for.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/detail/Registry.h"

#include <cmath>

namespace Engine {

namespace Detail {
EnabledList<Renderer>& Renderers() {
    static EnabledList<Renderer> list;
    return list;
}
} // namespace Detail

// ---------------------------------------------------------------- MeshFilter

Mesh* MeshFilter::sharedMesh() {
    if (_mesh) return _mesh.Get();
    if (_primitive.empty() && _parts.empty()) return nullptr;
    // What to build is only known once the fields are filled (a loaded template sets them
    // directly), so it is worked out on first use and again whenever the recipe changes.
    if (_built && _builtPrimitive == _primitive && _builtParts == _parts) return _resolved;
    // The recipe is recorded before the build, so a failed one is remembered too: later calls
    // return null without logging again until the recipe changes.
    _built = true;
    _builtPrimitive = _primitive;
    _builtParts = _parts;
    // Cleared before the old composed mesh is freed, so that a throwing Compose leaves null here
    // and not a dangling pointer. Pointers handed out earlier to that composed mesh end here.
    _resolved = nullptr;
    _composed.reset();
    try {
        // Parts win over a primitive name when both are set.
        if (!_parts.empty()) {
            _composed = Mesh::Compose(_parts);
            _resolved = _composed.get();
        } else if (PrimitiveType type; PrimitiveFromName(_primitive, type)) {
            _resolved = &Mesh::Primitive(type);
        } else {
            Debug::LogError(
                Format("MeshRenderer: {0}: unknown primitive \"{1}\"", gameObject().Name(), _primitive));
        }
    } catch (const std::invalid_argument& e) {
        Debug::LogError(Format("MeshRenderer: {0}: {1}", gameObject().Name(), e.what()));
    }
    return _resolved;
}

void MeshFilter::sharedMesh(Mesh* mesh) {
    _mesh = Ref<Mesh>(mesh);
}
void MeshFilter::primitive(const std::string& name) {
    _primitive = name;
}
void MeshFilter::parts(std::vector<MeshPart> parts) {
    _parts = std::move(parts);
}

// ---------------------------------------------------------------- Renderer

Renderer::~Renderer() {
    Detail::Renderers().Remove(this);
}
void Renderer::OnEnable() {
    Detail::Renderers().Add(this);
}
void Renderer::OnDisable() {
    Detail::Renderers().Remove(this);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    // Empty slots stay in the list as null, so that positions still match the sub-meshes.
    for (const auto& m : _materials)
        out.push_back(m.TryGet());
    return out;
}

Material* Renderer::sharedMaterialAt(int index) const {
    if (index < 0 || index >= sharedMaterialCount()) return nullptr;
    return _materials[static_cast<std::size_t>(index)].TryGet();
}

void Renderer::sharedMaterials(const std::vector<Material*>& materials) {
    _materials.clear();
    for (Material* m : materials)
        _materials.emplace_back(m);
}

Material* Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials[0].TryGet();
}

void Renderer::sharedMaterial(Material* material) {
    if (_materials.empty())
        _materials.emplace_back(material);
    else
        _materials[0] = Ref<Material>(material);
}

Material* Renderer::Instance(std::size_t index) {
    Material* current = _materials[index].TryGet();
    if (!current) return nullptr;
    // A material that is already one of this renderer's copies is returned as it is, so repeated
    // calls don't copy the copy. Two slots with the same asset still get a copy each, since the
    // second slot holds the asset until its own turn.
    for (const auto& own : _instances)
        if (own.get() == current) return current;
    _instances.push_back(current->Clone());
    _materials[index] = Ref<Material>(_instances.back().get());
    return _instances.back().get();
}

Material* Renderer::material() {
    return _materials.empty() ? nullptr : Instance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < _materials.size(); ++i)
        out.push_back(Instance(i));
    return out;
}

// ---------------------------------------------------------------- MeshRenderer

Mesh* MeshRenderer::mesh() const {
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    Mesh* m = mesh();
    if (!m) return {t.position(), t.position()};
    const Bounds local = m->bounds();
    const Matrix4x4 world = t.localToWorldMatrix();
    const Vector3 centre = Vector3(world * Vector4(local.center(), 1));
    Vector3 extent(0);
    // Adds up how far each local half-axis reaches along the world axes, with absolute values so
    // that rotation can't cancel them out. A unit cube turned 45 degrees about y reaches 0.5 *
    // 0.707 + 0.5 * 0.707 = 0.707 along x.
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(Vector3(world[axis])) * local.extents()[axis];
    return {centre - extent, centre + extent};
}

ENGINE_REGISTER(MeshFilter);
ENGINE_REGISTER(Renderer);
ENGINE_REGISTER(MeshRenderer);

} // namespace Engine
