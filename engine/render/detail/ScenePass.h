#pragma once
// One camera's view of the scene, drawn into its target: the opaque meshes batched by mesh,
// sub-mesh and material, nearest first so that the depth test spares the shading of what they
// hide; the sky where nothing was drawn; the blob shadows; the blended meshes and effects far to
// near; then the world-space interface. Its lists are kept from frame to frame, so a steady frame
// allocates nothing.
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/EffectPass.h"
#include "engine/render/Fwd.h"
#include "engine/render/detail/GlResources.h"

#include <cstddef>
#include <vector>

namespace Engine::Detail {

class InterfaceBatcher;

class ScenePass {
public:
    ScenePass(GpuResources& resources, InterfaceBatcher& batcher);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    void Draw(Camera& camera, const Target& target, FrameStats& stats);

private:
    // A sub-mesh at a model matrix, or (with no mesh) batch `effect` of the camera's effects.
    struct Item {
        GpuMesh* mesh;
        int submesh;
        Material* material;
        float depth;       // along the camera's forward
        std::size_t order; // gathered order, which keeps equal depths stable
        Matrix4x4 model;
        std::size_t effect;
    };
    // Instances [first, first + count) of _instances, or (with no mesh) batch `first` of _effects.
    struct Call {
        GpuMesh* mesh;
        int submesh;
        Material* material;
        std::size_t first, count;
    };
    struct Frame {
        Matrix4x4 view, viewProjection;
        EffectView eye;
    };

    void Clear(const Camera& camera, bool drawSky);
    void GatherMeshes(const Frame& frame, FrameStats& stats);
    void GatherMesh(MeshRenderer& renderer, Mesh& mesh, const Frame& frame);
    void GatherEffects(const Frame& frame, FrameStats& stats);
    void BuildCalls();
    void DrawOpaque(const Frame& frame, FrameStats& stats);
    void DrawSky(const Frame& frame, const Material& sky);
    void DrawShadows(const Frame& frame, FrameStats& stats);
    void DrawBlended(const Frame& frame, FrameStats& stats);
    void DrawWorldInterface(const Camera& camera, const Frame& frame, FrameStats& stats);
    void DrawWithMaterial(const Call& call, FrameStats& stats);
    void SetFrameUniforms(const Program& p, const Frame& frame);
    void SetMaterial(const Program& p, const Material& m);
    void UploadInstances();
    void Submit(const Call& call);

    GpuResources& _resources;
    InterfaceBatcher& _batcher;
    GLuint _instanceVbo = 0;
    std::vector<Item> _opaque, _blended;
    std::vector<Bounds> _casters;
    std::vector<Call> _opaqueCalls, _blendedCalls;
    std::vector<Instance> _instances;
    EffectGeometry _effects;
};

} // namespace Engine::Detail
