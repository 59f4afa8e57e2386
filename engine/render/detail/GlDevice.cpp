#include "engine/render/detail/GlDevice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/EffectGeometry.h"
#include "engine/render/detail/Registry.h"
#include "engine/render/detail/Shaders.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <tuple>

namespace Engine::Detail {
namespace {

// Per instance: the model matrix (four vec4 columns from attribute 3) and its normal matrix
// (three vec3 columns from attribute 7), worked out once per object instead of per vertex.
constexpr GLuint InstanceAttribute = 3;
constexpr GLuint NormalAttribute = 7;
struct Instance {
    Matrix4x4 model;
    glm::mat3 normal;
};
Instance MakeInstance(const Matrix4x4& model) {
    return {model, glm::transpose(glm::inverse(glm::mat3(model)))};
}

struct Program {
    GLuint id = 0;
    std::map<std::string, GLint> locations;
    GLint U(const char* name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name);
    }
};

// A framebuffer: colour texture and depth, plus a multisampled twin drawn into first.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    GLuint msFbo = 0, msColor = 0, msDepth = 0;
    int width = 0, height = 0, samples = 1;
    bool hasDepth = true;
    GLuint DrawFbo() const { return msFbo ? msFbo : fbo; }
};

struct GpuMesh {
    Ref<Mesh> owner;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::vector<std::pair<std::size_t, GLsizei>> submeshes; // byte offset, index count
};

struct GpuTexture {
    Ref<Texture2D> owner;
    std::uint64_t version = 0;
    GLuint id = 0;
};

struct GpuTarget {
    Ref<RenderTexture> owner;
    Target target;
};

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log = info;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

Program Link(const char* name, const char* vertex, const char* fragment, const char* defines) {
    const std::string head = std::string("#version 330 core\n") + defines;
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, log);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, head + fragment, log) : 0;
    Program p;
    if (vs && fs) {
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char info[1024] = {};
            glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
            log = info;
            glDeleteProgram(p.id);
            p.id = 0;
        }
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!p.id) Debug::LogError(Format("render: the {0} shader does not build: {1}", name, log));
    return p;
}

void DeleteTarget(Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    glDeleteFramebuffers(1, &t.msFbo);
    glDeleteRenderbuffers(1, &t.msColor);
    glDeleteRenderbuffers(1, &t.msDepth);
    t = Target{};
}

void BuildTarget(Target& t, int width, int height, int samples, bool depth, FilterMode filter) {
    DeleteTarget(t);
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.samples = samples;
    t.hasDepth = depth;
    const GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (samples > 1) {
        glGenFramebuffers(1, &t.msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.msFbo);
        glGenRenderbuffers(1, &t.msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
    }
    if (depth) {
        GLuint& rb = samples > 1 ? t.msDepth : t.depth;
        glGenRenderbuffers(1, &rb);
        glBindRenderbuffer(GL_RENDERBUFFER, rb);
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, t.width,
                                             t.height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError(
            Format("render: a {0} x {1} target with {2} samples cannot be made", t.width, t.height, samples));
}

void Resolve(const Target& t) {
    if (!t.msFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The six planes of the view volume, pointing inwards, from the view-projection matrix.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
    const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool InFrustum(const std::array<Vector4, 6>& planes, const Bounds& b) {
    const Vector3 c = b.center(), e = b.extents();
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        if (glm::dot(n, c) + glm::dot(glm::abs(n), e) + p.w < 0) return false;
    }
    return true;
}

class GlDevice final : public RenderSystem::Device {
public:
    ~GlDevice() override;
    bool Open(const WindowOptions& options, std::string& error);

    bool IsNull() const override { return false; }
    void BeginFrame() override;
    void DrawCamera(Camera& camera, FrameStats& stats) override;
    void DrawOverlays(FrameStats& stats) override;
    void Blit(Texture* source, RenderTexture* destination) override;
    bool ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void Present() override;
    void Finish() override { glFinish(); }
    bool CreateTarget(RenderTexture& texture) override;
    void ReleaseTarget(RenderTexture& texture) override;
    void WarmUp() override;

private:
    struct Draw {
        GpuMesh* mesh; // null for a batch of particles or trails
        int submesh;
        Material* material;
        std::size_t first, count; // instance matrices in _instances, or the batch in _effects
    };
    // A blended draw waiting to be sorted far to near: a sub-mesh at a model matrix, or (with no
    // mesh) batch `effect` of the camera's particles and trails.
    struct Blended {
        float depth;
        GpuMesh* mesh;
        int submesh;
        Material* material;
        Matrix4x4 model;
        std::size_t effect;
    };
    // Hands the interface source the coloured program, set up for the pass it is drawing.
    class Painter final : public InterfacePainter {
    public:
        Painter(GlDevice& device, FrameStats& stats) : _device(device), _stats(stats) {}
        void Draw(const InterfaceMesh& mesh) override;

    private:
        GlDevice& _device;
        FrameStats& _stats;
    };
    Target& TargetFor(RenderTexture& texture);
    GpuMesh* MeshFor(Mesh& mesh);
    GLuint TextureFor(Texture* texture);
    void Sweep();
    void DrawSky(const Camera& camera, const Matrix4x4& viewProjection, const Material& sky);
    void SetFrameUniforms(Program& p, const Matrix4x4& view, const Matrix4x4& viewProjection);
    void SetMaterial(Program& p, const Material& m);
    void UploadInstances();
    void Submit(const Draw& d);
    void DrawShadows(const Matrix4x4& view, const Matrix4x4& viewProjection,
                     const std::vector<Bounds>& casters);
    // Coloured triangles (the interface, particles, trails): the program with its projection,
    // blended, both faces, writing no depth; the caller decides on the depth test.
    void BeginColored(const Matrix4x4& viewProjection);
    // Sends the mesh's vertices and indices, for the batches drawn next.
    void UploadColored(const InterfaceMesh& mesh);
    void DrawColored(const InterfaceBatch& batch);
    // Builds the particles and trails the camera sees into _effects, a blended draw for each.
    void GatherEffects(const Camera& camera, const std::array<Vector4, 6>& planes, FrameStats& stats,
                       std::vector<Blended>& blended);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    Program _lit, _unlit, _shadow, _sky, _blit, _colored;
    GLuint _emptyVao = 0, _instanceVbo = 0, _white = 0;
    GLuint _coloredVao = 0, _coloredVbo = 0, _coloredEbo = 0; // streamed anew for every draw
    InterfaceMesh _effects; // the particles and trails of the camera being drawn
    std::map<int, GpuMesh> _meshes;
    std::map<int, GpuTexture> _textures;
    std::map<int, GpuTarget> _targets;
    Target _screen;
    std::vector<Instance> _instances;
    bool _headless = false; // nobody sees the window: frames stay in the screen target
};

GlDevice::~GlDevice() {
    if (_context) {
        for (auto& [id, m] : _meshes) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
        }
        for (auto& [id, t] : _textures)
            glDeleteTextures(1, &t.id);
        for (auto& [id, t] : _targets)
            DeleteTarget(t.target);
        DeleteTarget(_screen);
        for (Program* p : {&_lit, &_unlit, &_shadow, &_sky, &_blit, &_colored})
            glDeleteProgram(p->id);
        glDeleteVertexArrays(1, &_emptyVao);
        glDeleteVertexArrays(1, &_coloredVao);
        glDeleteBuffers(1, &_coloredVbo);
        glDeleteBuffers(1, &_coloredEbo);
        glDeleteBuffers(1, &_instanceVbo);
        glDeleteTextures(1, &_white);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
}

bool GlDevice::Open(const WindowOptions& options, std::string& error) {
    // SDL's video and the GL driver stay up for the rest of the process once they started:
    // loading Mesa is slow, and unloading it at exit would hide its one-time allocations from the
    // leak checker. The first opening picks the video driver: headless runs take the offscreen
    // one, windowed runs leave the choice to SDL and the environment (SDL_VIDEODRIVER).
    static bool videoUp = false;
    if (!videoUp) {
        if (options.headless)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
            return false;
        }
        videoUp = true;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() < 33) {
        error = Format("OpenGL 3.3 core is not available: the driver offers {0}.{1}", epoxy_gl_version() / 10,
                       epoxy_gl_version() % 10);
        return false;
    }
    SDL_GL_SetSwapInterval(QualitySettings::vSyncCount());
    _headless = options.headless;
    int w = options.width, h = options.height;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    Screen::SetResolution(w, h);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0)
        Screen::dpi(ddpi);

    glGenVertexArrays(1, &_emptyVao);
    glGenBuffers(1, &_instanceVbo);
    glGenTextures(1, &_white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &_coloredVao);
    glGenBuffers(1, &_coloredVbo);
    glGenBuffers(1, &_coloredEbo);
    glBindVertexArray(_coloredVao);
    glBindBuffer(GL_ARRAY_BUFFER, _coloredVbo);
    const GLsizei stride = sizeof(InterfaceVertex);
    const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(InterfaceVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(InterfaceVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(InterfaceVertex, uv)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _coloredEbo);
    glBindVertexArray(0);
    return true;
}

void GlDevice::WarmUp() {
    using namespace Shaders;
    if (!_lit.id) _lit = Link("lit", StandardVertex, StandardFragment, "#define LIT\n");
    if (!_unlit.id) _unlit = Link("unlit", StandardVertex, StandardFragment, "");
    if (!_shadow.id) _shadow = Link("shadow", StandardVertex, ShadowFragment, "");
    if (!_sky.id) _sky = Link("sky", FullScreenVertex, SkyFragment, "");
    if (!_blit.id) _blit = Link("blit", FullScreenVertex, BlitFragment, "");
    if (!_colored.id) _colored = Link("coloured", ColoredVertex, ColoredFragment, "");
    _warmedUp = _lit.id && _unlit.id && _shadow.id && _sky.id && _blit.id && _colored.id;
}

// GPU copies of objects that are gone are freed once a frame.
void GlDevice::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ebo);
        it = _meshes.erase(it);
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = _textures.erase(it);
    }
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        DeleteTarget(it->second.target);
        it = _targets.erase(it);
    }
}

void GlDevice::BeginFrame() {
    WarmUp();
    Sweep();
    const int samples = std::max(1, QualitySettings::antiAliasing());
    if (_screen.width != Screen::width() || _screen.height != Screen::height() || _screen.samples != samples)
        BuildTarget(_screen, Screen::width(), Screen::height(), samples, true, FilterMode::Bilinear);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.DrawFbo());
    glViewport(0, 0, _screen.width, _screen.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Target& GlDevice::TargetFor(RenderTexture& texture) {
    if (!texture.IsCreated()) texture.Create(); // comes back here with the texture marked created
    GpuTarget& slot = _targets[texture.GetInstanceID()];
    const int samples = texture.antiAliasing();
    const bool depth = texture.depth() > 0;
    Target& t = slot.target;
    if (!slot.owner || t.width != texture.width() || t.height != texture.height() || t.samples != samples ||
        t.hasDepth != depth) {
        slot.owner = Ref<RenderTexture>(&texture);
        BuildTarget(t, texture.width(), texture.height(), samples, depth, texture.filterMode());
    }
    return t;
}

bool GlDevice::CreateTarget(RenderTexture& texture) {
    TargetFor(texture);
    return true;
}

void GlDevice::ReleaseTarget(RenderTexture& texture) {
    auto it = _targets.find(texture.GetInstanceID());
    if (it == _targets.end()) return;
    DeleteTarget(it->second.target);
    _targets.erase(it);
}

GpuMesh* GlDevice::MeshFor(Mesh& mesh) {
    GpuMesh& g = _meshes[mesh.GetInstanceID()];
    if (g.owner && g.version == mesh.version()) return &g;
    g.owner = Ref<Mesh>(&mesh);
    g.version = mesh.version();
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const auto& v = mesh.vertices();
    std::vector<float> data;
    data.reserve(v.size() * 8);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0);
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    std::vector<std::uint32_t> indexes;
    g.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        g.submeshes.emplace_back(indexes.size() * sizeof(std::uint32_t), static_cast<GLsizei>(tri.size()));
        indexes.insert(indexes.end(), tri.begin(), tri.end());
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexes.size() * sizeof(std::uint32_t)),
                 indexes.data(), GL_STATIC_DRAW);
    for (GLuint c = 0; c < 7; ++c) {
        glEnableVertexAttribArray(InstanceAttribute + c);
        glVertexAttribDivisor(InstanceAttribute + c, 1);
    }
    glBindVertexArray(0);
    return &g;
}

GLuint GlDevice::TextureFor(Texture* texture) {
    if (!texture) return _white;
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) return TargetFor(*rt).color;
    auto* t2d = dynamic_cast<Texture2D*>(texture);
    if (!t2d || t2d->pixels().empty()) return _white;
    GpuTexture& g = _textures[t2d->GetInstanceID()];
    if (g.owner && g.version == t2d->version()) return g.id;
    g.owner = Ref<Texture2D>(t2d);
    g.version = t2d->version();
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2d->pixels().data());
    const GLint f = t2d->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = t2d->wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

void GlDevice::DrawSky(const Camera& camera, const Matrix4x4& viewProjection, const Material& sky) {
    if (!_sky.id) return;
    auto colour = [&](const char* name) {
        return Rgb(sky.HasProperty(name) ? sky.GetColor(name) : sky.color());
    };
    glUseProgram(_sky.id);
    glUniformMatrix4fv(_sky.U("uInverseViewProjection"), 1, GL_FALSE, &glm::inverse(viewProjection)[0][0]);
    const Vector3 position = camera.transform().position(), forward = camera.transform().forward();
    glUniform3fv(_sky.U("uCameraPosition"), 1, &position[0]);
    glUniform3fv(_sky.U("uCameraForward"), 1, &forward[0]);
    glUniform1i(_sky.U("uOrthographic"), camera.orthographic() ? 1 : 0);
    const Vector3 top = colour("_TopColor"), horizon = colour("_HorizonColor"),
                  bottom = colour("_BottomColor");
    glUniform3fv(_sky.U("uTop"), 1, &top[0]);
    glUniform3fv(_sky.U("uHorizon"), 1, &horizon[0]);
    glUniform3fv(_sky.U("uBottom"), 1, &bottom[0]);
    // Drawn after the opaque meshes at the far plane: only the pixels nothing covers are shaded.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlDevice::SetFrameUniforms(Program& p, const Matrix4x4& view, const Matrix4x4& viewProjection) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(p.U("uView"), 1, GL_FALSE, &view[0][0]);
    glUniform1i(p.U("uMainTex"), 0);
    Vector3 direction(0, -1, 0), light(0);
    if (Light* sun = Light::main()) {
        direction = sun->transform().forward();
        light = Rgb(sun->color()) * sun->intensity();
    }
    const Vector3 ambient = Rgb(RenderSettings::ambientLight()) * RenderSettings::ambientIntensity();
    glUniform3fv(p.U("uLightDirection"), 1, &direction[0]);
    glUniform3fv(p.U("uLightColor"), 1, &light[0]);
    glUniform3fv(p.U("uAmbient"), 1, &ambient[0]);
    glUniform1i(p.U("uFogMode"), RenderSettings::fog() ? static_cast<int>(RenderSettings::fogMode()) : 0);
    const Vector3 fogColor = Rgb(RenderSettings::fogColor());
    const Vector3 fog(RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                      RenderSettings::fogDensity());
    glUniform3fv(p.U("uFogColor"), 1, &fogColor[0]);
    glUniform3fv(p.U("uFogParams"), 1, &fog[0]);
}

void GlDevice::SetMaterial(Program& p, const Material& m) {
    const Color c = m.color();
    glUniform4f(p.U("uColor"), c.r, c.g, c.b, c.a);
    const Vector3 e = Rgb(m.emissionColor());
    glUniform3fv(p.U("uEmission"), 1, &e[0]);
    const Vector4 st(m.mainTextureScale(), m.mainTextureOffset());
    glUniform4fv(p.U("uMainTexST"), 1, &st[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(m.mainTexture()));
}

void GlDevice::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
}

void GlDevice::Submit(const Draw& d) {
    if (d.submesh >= static_cast<int>(d.mesh->submeshes.size())) return;
    const auto [offset, count] = d.mesh->submeshes[static_cast<std::size_t>(d.submesh)];
    glBindVertexArray(d.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const std::size_t base = d.first * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(InstanceAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + c * sizeof(Vector4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(
            NormalAttribute + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<void*>(base + offsetof(Instance, normal) + c * sizeof(Vector3)));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset),
                            static_cast<GLsizei>(d.count));
}

void GlDevice::DrawShadows(const Matrix4x4& view, const Matrix4x4& viewProjection,
                           const std::vector<Bounds>& casters) {
    Light* sun = Light::main();
    if (!sun || sun->shadows() == LightShadows::None || sun->shadowStrength() <= 0 || !_shadow.id) return;
    const Vector3 l = sun->transform().forward();
    if (l.y > -0.05f) return; // a sun along the horizon casts no usable shadow
    // A blob on the ground under each caster, its size the caster's footprint, pushed away from
    // the sun by the caster's height so that the shadows lean with the light.
    const float ground = RenderSettings::shadowPlaneHeight() + 0.01f;
    const Vector2 lean(-l.x / l.y, -l.z / l.y);
    const std::size_t first = _instances.size();
    for (const Bounds& b : casters) {
        const Vector3 c = b.center(), e = b.extents();
        const float height = std::max(0.0f, c.y - ground);
        const Vector3 at(c.x + lean.x * height, ground, c.z + lean.y * height);
        // The plane primitive is 10 units across; the blob reaches a little past the footprint.
        const Matrix4x4 model =
            glm::scale(glm::translate(Matrix4x4(1), at), Vector3(e.x * 0.26f, 1, e.z * 0.26f));
        _instances.push_back(MakeInstance(model));
    }
    UploadInstances();
    SetFrameUniforms(_shadow, view, viewProjection);
    glUniform4f(_shadow.U("uColor"), 0, 0, 0, std::min(1.0f, sun->shadowStrength()) * 0.6f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Submit({MeshFor(Mesh::Primitive(PrimitiveType::Plane)), 0, nullptr, first, casters.size()});
    glEnable(GL_CULL_FACE);
}

void GlDevice::DrawCamera(Camera& camera, FrameStats& stats) {
    if (!_lit.id || !_unlit.id) return;
    RenderTexture* rt = camera.targetTexture();
    Target& target = rt ? TargetFor(*rt) : _screen;
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFbo());
    glViewport(0, 0, target.width, target.height);
    glDepthMask(GL_TRUE);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    const Color bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    Material* sky = RenderSettings::skybox();
    const bool drawSky = camera.clearFlags() == CameraClearFlags::Skybox && sky;
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
        glClear((sky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::SolidColor:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    // Gather: opaque draws batched by mesh, sub-mesh and material; blended ones (transparent
    // materials, particles and trails) far to near.
    const auto planes = FrustumPlanes(viewProjection);
    using Key = std::tuple<GpuMesh*, int, Material*>;
    std::map<Key, std::vector<Matrix4x4>> opaque;
    std::vector<Bounds> casters;
    std::vector<Blended> blended;
    const Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    for (Renderer* r : Renderers().Items()) {
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        if (!mr || !((1 << mr->gameObject().layer()) & camera.cullingMask())) continue;
        Mesh* mesh = mr->mesh();
        if (!mesh || mesh->vertices().empty()) continue;
        const Bounds bounds = mr->bounds();
        if (!InFrustum(planes, bounds)) continue;
        GpuMesh* gpu = MeshFor(*mesh);
        const Matrix4x4 model = mr->transform().localToWorldMatrix();
        const std::vector<Material*> materials = mr->sharedMaterials();
        // The ground itself, and anything lying flat on it, would only shade itself.
        if (mr->castShadows() && bounds.max.y > RenderSettings::shadowPlaneHeight() + 0.05f)
            casters.push_back(bounds);
        ++stats.renderers;
        for (int s = 0; s < mesh->subMeshCount() && s < static_cast<int>(materials.size()); ++s) {
            Material* m = materials[static_cast<std::size_t>(s)];
            if (!m) continue;
            if (m->transparent()) {
                blended.push_back({glm::dot(Vector3(model[3]) - eye, forward), gpu, s, m, model, 0});
                continue;
            }
            opaque[{gpu, s, m}].push_back(model);
        }
    }
    GatherEffects(camera, planes, stats, blended);
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });

    _instances.clear();
    std::vector<Draw> opaqueDraws, blendedDraws;
    // Near objects first, so that the depth test spares the shading of what they hide.
    auto nearer = [&](const Matrix4x4& a, const Matrix4x4& b) {
        return glm::dot(Vector3(a[3]) - eye, forward) < glm::dot(Vector3(b[3]) - eye, forward);
    };
    for (auto& [key, models] : opaque) {
        std::sort(models.begin(), models.end(), nearer);
        opaqueDraws.push_back(
            {std::get<0>(key), std::get<1>(key), std::get<2>(key), _instances.size(), models.size()});
        for (const Matrix4x4& m : models)
            _instances.push_back(MakeInstance(m));
    }
    for (const Blended& b : blended) {
        if (!b.mesh) {
            blendedDraws.push_back({nullptr, 0, nullptr, b.effect, 0});
            continue;
        }
        blendedDraws.push_back({b.mesh, b.submesh, b.material, _instances.size(), 1});
        _instances.push_back(MakeInstance(b.model));
    }
    UploadInstances();
    if (!_effects.indices.empty()) UploadColored(_effects);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    SetFrameUniforms(_lit, view, viewProjection);
    SetFrameUniforms(_unlit, view, viewProjection);
    auto drawWithMaterial = [&](const Draw& d) {
        Program& p = d.material->lit() ? _lit : _unlit;
        glUseProgram(p.id);
        SetMaterial(p, *d.material);
        Submit(d);
        ++stats.drawCalls;
    };
    for (const Draw& d : opaqueDraws)
        drawWithMaterial(d);
    if (drawSky) DrawSky(camera, viewProjection, *sky);
    if (target.hasDepth && !casters.empty()) {
        DrawShadows(view, viewProjection, casters);
        ++stats.drawCalls;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Draw& d : blendedDraws) {
        if (d.mesh) {
            glEnable(GL_CULL_FACE);
            drawWithMaterial(d);
            continue;
        }
        BeginColored(viewProjection);
        DrawColored(_effects.batches[d.first]);
        ++stats.drawCalls;
    }
    // The world-space interface, over the scene and hidden by what stands in front of it.
    if (InterfaceSource* source = InterfacePass::Source(); source && _colored.id) {
        BeginColored(viewProjection);
        Painter painter(*this, stats);
        source->DrawWorld(camera, painter);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    if (rt) Resolve(target);
}

void GlDevice::GatherEffects(const Camera& camera, const std::array<Vector4, 6>& planes, FrameStats& stats,
                             std::vector<Blended>& blended) {
    _effects.vertices.clear();
    _effects.indices.clear();
    _effects.batches.clear();
    if (!_colored.id) return;
    const Transform& eye = camera.transform();
    const Viewer viewer{eye.position(), eye.right(), eye.up(), eye.forward(), camera.orthographic()};
    const auto gather = [&](const auto& effect) {
        Bounds bounds;
        if (!((1 << effect.gameObject().layer()) & camera.cullingMask()) || !EffectBounds(effect, bounds) ||
            !InFrustum(planes, bounds))
            return;
        const std::size_t batch = _effects.batches.size();
        AppendEffect(effect, viewer, _effects);
        blended.push_back({glm::dot(bounds.center() - viewer.position, viewer.forward), nullptr, 0, nullptr,
                           Matrix4x4(1), batch});
        ++stats.renderers;
    };
    for (const ParticleSystem* system : ParticleSystem::AllSystems())
        gather(*system);
    for (const TrailRenderer* trail : TrailRenderer::AllTrails())
        gather(*trail);
}

void GlDevice::BeginColored(const Matrix4x4& viewProjection) {
    glUseProgram(_colored.id);
    glUniformMatrix4fv(_colored.U("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(_colored.U("uMainTex"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // interface meshes and strips wind either way
}

void GlDevice::UploadColored(const InterfaceMesh& mesh) {
    glBindVertexArray(_coloredVao);
    glBindBuffer(GL_ARRAY_BUFFER, _coloredVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(InterfaceVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::DrawColored(const InterfaceBatch& batch) {
    if (batch.indexCount == 0) return;
    const Material* material = batch.material.TryGet();
    Texture* texture = batch.texture.TryGet();
    if (!texture && material) texture = material->mainTexture();
    const Color c = material ? material->color() : Color::White();
    const Vector4 st =
        material ? Vector4(material->mainTextureScale(), material->mainTextureOffset()) : Vector4(1, 1, 0, 0);
    glUniform4f(_colored.U("uColor"), c.r, c.g, c.b, c.a);
    glUniform4fv(_colored.U("uMainTexST"), 1, &st[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    glBindVertexArray(_coloredVao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

void GlDevice::Painter::Draw(const InterfaceMesh& mesh) {
    if (mesh.indices.empty()) return;
    _device.UploadColored(mesh);
    for (const InterfaceBatch& batch : mesh.batches) {
        _device.DrawColored(batch);
        ++_stats.drawCalls;
    }
}

void GlDevice::DrawOverlays(FrameStats& stats) {
    InterfaceSource* source = InterfacePass::Source();
    if (!source || !_colored.id) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.DrawFbo());
    glViewport(0, 0, _screen.width, _screen.height);
    const auto width = static_cast<float>(_screen.width), height = static_cast<float>(_screen.height);
    Matrix4x4 projection = glm::ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f);
    projection[2][2] = 0; // flat: an overlay lies on the screen, whatever the z of its elements
    BeginColored(projection);
    glDisable(GL_DEPTH_TEST);
    Painter painter(*this, stats);
    source->DrawOverlays(painter);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void GlDevice::Blit(Texture* source, RenderTexture* destination) {
    if (!_blit.id) WarmUp();
    if (!_blit.id) return;
    Target& target = destination ? TargetFor(*destination) : _screen;
    const GLuint texture = TextureFor(source);
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFbo());
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(_blit.id);
    glUniform1i(_blit.U("uSource"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (destination) Resolve(target);
}

bool GlDevice::ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Resolve(_screen);
    width = _screen.width;
    height = _screen.height;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run from the bottom; image files from the top. The screen is opaque, whatever
    // blending left in its alpha.
    for (std::size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), stride,
                    rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
    return true;
}

void GlDevice::Present() {
    Resolve(_screen);
    if (_headless) {
        // Nothing swaps: the driver would queue frame after frame (and keep their memory) until a
        // read-back. Waiting here costs what a windowed frame's swap waits for.
        glFinish();
        return;
    }
    int w = _screen.width, h = _screen.height;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _screen.width, _screen.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(_window);
}

} // namespace

std::unique_ptr<RenderSystem::Device> OpenGlDevice(const WindowOptions& options, std::string& error) {
    auto device = std::make_unique<GlDevice>();
    if (!device->Open(options, error)) return nullptr;
    return device;
}

} // namespace Engine::Detail
