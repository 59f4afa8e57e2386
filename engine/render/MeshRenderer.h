#pragma once
// What an object draws: a MeshFilter names the mesh (a mesh asset, a primitive by name, or a
// list of primitive parts), a MeshRenderer gives it materials. A renderer draws while it is
// enabled on an active object whose layer the camera's culling mask holds.
//
// Materials: sharedMaterials are the assets, shared with every renderer that uses them; reading
// material() / materials() gives this renderer its own copies first (from then on changes to
// them touch this renderer only); the copies go with the renderer.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Fwd.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

class MeshFilter final : public Component {
    ENGINE_TYPE(MeshFilter, Component)
public:
    // The mesh drawn: the one set, else the named primitive, else the composed parts; null when
    // none is given (an unknown primitive name is logged once and draws nothing).
    Mesh* sharedMesh();
    void sharedMesh(Mesh* mesh);
    void primitive(const std::string& name);
    void parts(std::vector<MeshPart> parts);

    static void Describe(TypeBuilder<MeshFilter>& type) {
        type.Field("primitive", &MeshFilter::_primitive).Field("parts", &MeshFilter::_parts);
    }

private:
    Ref<Mesh> _mesh;
    std::string _primitive;
    std::vector<MeshPart> _parts;
    std::unique_ptr<Mesh> _composed;
    bool _built = false; // `_resolved` was made from the two below
    std::string _builtPrimitive;
    std::vector<MeshPart> _builtParts;
    Mesh* _resolved = nullptr;
};

class Renderer : public Behaviour {
    ENGINE_TYPE(Renderer, Behaviour)
public:
    ~Renderer() override;

    // ---- Materials (see the module comment)
    std::vector<Material*> sharedMaterials() const;
    void sharedMaterials(const std::vector<Material*>& materials); // replaces the whole list
    Material* sharedMaterial() const;                              // the first, or null
    void sharedMaterial(Material* material);
    Material* material();               // this renderer's copy of the first; null when there is none
    std::vector<Material*> materials(); // this renderer's copies of all
    // The list read in place (the renderer reads it every frame): its length, and the material at
    // `index` (null for an empty slot, a destroyed material or an index past the end).
    int sharedMaterialCount() const { return static_cast<int>(_materials.size()); }
    Material* sharedMaterialAt(int index) const;

    bool castShadows() const { return _castShadows; }
    void castShadows(bool value) { _castShadows = value; }
    // World box of what is drawn (empty at the object's position when nothing is).
    virtual Bounds bounds() const = 0;

    static void Describe(TypeBuilder<Renderer>& type) {
        type.Field("materials", &Renderer::_materials).Field("castShadows", &Renderer::_castShadows);
    }

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    Material* Instance(std::size_t index);
    std::vector<Ref<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _instances;
    bool _castShadows = true;
};

class MeshRenderer final : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)
public:
    Bounds bounds() const override;
    // The mesh filter's mesh on this object, or null.
    Mesh* mesh() const;
};

} // namespace Engine
