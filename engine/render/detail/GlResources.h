#pragma once
// The GPU side of the renderer's objects, for the GL context that is current: the shader programs
// with their uniform locations (looked up once, when a program is linked), and the GPU copies of
// meshes, textures and render targets, made on first use, made again when their object changes
// and freed once their object is gone.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"
#include "engine/render/detail/TextureAtlas.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Engine::Detail {

// Every uniform the renderer sets; a program that lacks one has -1 for it.
enum class Uniform {
    ViewProjection,
    View,
    MainTex,
    MainTexST,
    Color,
    Emission,
    LightDirection,
    LightColor,
    Ambient,
    FogMode,
    FogColor,
    FogParams,
    InverseViewProjection,
    CameraPosition,
    CameraForward,
    Orthographic,
    Top,
    Horizon,
    Bottom,
    Source,
    SlotColors,
    SlotDesaturate,
    Count
};

struct Program {
    GLuint id = 0; // 0 until built, and when it does not build
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations{};
    GLint operator[](Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }
};

// A framebuffer: colour texture and depth, plus a multisampled twin drawn into first.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    int width = 0, height = 0, samples = 1;
    bool hasDepth = true;
    GLuint DrawFbo() const { return msFbo ? msFbo : fbo; }
};

// (Re)makes `target` at that size, leaving bound the framebuffer that was (the new one where the
// old one of this target was); logs when the driver refuses it.
void BuildTarget(Target& target, int width, int height, int samples, bool depth, FilterMode filter);
void DeleteTarget(Target& target);
// Copies the multisampled twin into the colour texture (nothing without one).
void Resolve(const Target& target);

// Mesh vertices carry position (attribute 0), normal (1) and uv (2); each instance its model
// matrix (four vec4 columns from attribute 3) and normal matrix (three vec3 columns from 7).
constexpr GLuint InstanceAttribute = 3;
constexpr GLuint NormalAttribute = 7;
struct Instance {
    Matrix4x4 model;
    glm::mat3 normal;
};
// The normal matrix is worked out once per object instead of per vertex.
Instance MakeInstance(const Matrix4x4& model);

struct GpuMesh {
    Ref<Mesh> owner;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<std::size_t, GLsizei>> submeshes; // byte offset, index count
};

class GpuResources {
public:
    GpuResources();
    ~GpuResources();
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;

    // ---- Programs: built by WarmUp; one that does not build logs once and stays 0.
    Program lit, unlit, shadow, sky, blit, colored;
    // Builds the programs not built yet; true when every one is.
    bool WarmUp();
    // A vertex array without attributes, for the full-screen triangle.
    GLuint EmptyVao() const { return _emptyVao; }

    // ---- Copies: valid until the next Sweep or until their object changes.
    GpuMesh& MeshFor(Mesh& mesh);
    // What to sample for `texture`: its copy, a render texture's colour, or white for none.
    GLuint TextureFor(Texture* texture);
    // The render texture's target, created (and the texture marked created) on first use.
    Target& TargetFor(RenderTexture& texture);
    void ReleaseTarget(RenderTexture& texture);
    // The interface's shared texture.
    TextureAtlas& Atlas() { return _atlas; }
    // Frees the copies of objects that are gone (once a frame).
    void Sweep();

private:
    struct GpuTexture {
        Ref<Texture2D> owner;
        std::uint64_t version = 0;
        GLuint id = 0;
    };
    struct GpuTarget {
        Ref<RenderTexture> owner;
        Target target;
    };
    void Upload(GpuMesh& gpu, const Mesh& mesh);

    GLuint _emptyVao = 0, _white = 0;
    std::map<int, GpuMesh> _meshes;
    std::map<int, GpuTexture> _textures;
    std::map<int, GpuTarget> _targets;
    TextureAtlas _atlas;
    std::vector<float> _vertexData; // kept between uploads
    std::vector<std::uint32_t> _indexData;
};

} // namespace Engine::Detail
