/*
 * Turns meshes, textures, render textures and shader sources into GL objects and hands out their
 * names for drawing. WarmUp fills the programs; the lookups MeshFor, TextureFor and TargetFor each
 * find a map entry by instance ID, compare it with the object's present state and remake the GL
 * side in place when they differ. Since an entry holds only a Ref to its object, Sweep can tell
 * which objects are gone and free what was made for them. The context must be current from
 * construction to destruction, because both make GL calls.
 */
#include "engine/render/detail/GlResources.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Shaders.h"

#include <algorithm>
#include <string>

namespace Engine::Detail {

namespace {

// In the order of Uniform.
constexpr std::array<const char*, static_cast<std::size_t>(Uniform::Count)> UniformNames{
    "uViewProjection",
    "uView",
    "uMainTex",
    "uMainTexST",
    "uColor",
    "uEmission",
    "uLightDirection",
    "uLightColor",
    "uAmbient",
    "uFogMode",
    "uFogColor",
    "uFogParams",
    "uInverseViewProjection",
    "uCameraPosition",
    "uCameraForward",
    "uOrthographic",
    "uTop",
    "uHorizon",
    "uBottom",
    "uSource",
    "uSlotColors",
    "uSlotDesaturate"};

// `id` when compiling or linking it went well; else 0, with the driver's words in `log` and
// the object deleted.
GLuint Checked(GLuint id, GLenum status, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog,
               PFNGLDELETESHADERPROC remove, std::string& log) {
    // Starts at 0 so that a query that writes nothing counts as a failure. Shaders and programs
    // share this path because their query and delete functions have the same signatures.
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return id;
    // A longer driver message is cut to 1023 characters and its terminator.
    char info[1024] = {};
    getLog(id, sizeof info, nullptr, info);
    log = info;
    remove(id);
    return 0;
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return Checked(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, log);
}

// The shaders stay attached to the program, so the caller may delete its own handles as soon as
// this returns.
GLuint LinkStages(GLuint vertex, GLuint fragment, std::string& log) {
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    return Checked(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, log);
}

Program Link(const char* name, const char* vertex, const char* fragment, const char* defines) {
    // GLSL wants the version directive before anything else, so the defines go between it and the
    // shader body, where they can switch parts of both stages.
    const std::string head = std::string("#version 330 core\n") + defines;
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, log);
    // Skipped when the vertex stage failed, which leaves that stage's message in the log instead
    // of overwriting it.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, head + fragment, log) : 0;
    Program p;
    if (vs && fs) p.id = LinkStages(vs, fs, log);
    // Deleting only marks a shader while a program still has it attached; GL frees it along with
    // the program. After a failed link the program is already deleted, so the shader goes at once.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!p.id) {
        Debug::LogError(Format("Render: the {0} shader does not build: {1}", name, log));
        return p;
    }
    // A name the program lacks, or that the driver optimised away, gives -1, and GL silently
    // ignores a glUniform call on -1. One set of uniforms can thus be sent to any program.
    for (std::size_t u = 0; u < UniformNames.size(); ++u)
        p.locations[u] = glGetUniformLocation(p.id, UniformNames[u]);
    return p;
}

// The id is the only record of success, so a program that failed is tried, and logged, again at
// the next call.
void BuildOnce(Program& program, const char* name, const char* vertex, const char* fragment,
               const char* defines = "") {
    if (!program.id) program = Link(name, vertex, fragment, defines);
}

// Attaches to whichever framebuffer is bound, so it has to follow the step that binds the one
// drawn into. With samples above 1 that is the multisampled one, and the single-sampled
// framebuffer gets no depth at all.
void AttachDepth(Target& t, int samples) {
    GLuint& rb = samples > 1 ? t.msDepth : t.depth;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 1)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, t.width, t.height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb);
}

// Leaves the multisampled framebuffer bound, which AttachDepth and the completeness check in
// BuildTarget rely on.
void AttachMultisampledColor(Target& t, int samples) {
    glGenFramebuffers(1, &t.msFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.msFbo);
    glGenRenderbuffers(1, &t.msColor);
    glBindRenderbuffer(GL_RENDERBUFFER, t.msColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.msColor);
}

// Applies to the texture bound to GL_TEXTURE_2D. The minifying filter must be set, as GL's default
// one expects mipmaps and a texture without them would be incomplete.
void SetSampling(GLint filter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void DeleteMesh(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vbo);
    glDeleteBuffers(1, &mesh.ebo);
}

// Removes the entries whose object is gone, freeing their GPU side first.
template <class Map, class Free> void EraseOrphans(Map& map, Free free) {
    // The iterator moves on in only one of two ways: by increment for a living owner, or through
    // the value erase returns, since erasing invalidates the old one.
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.owner) {
            ++it;
            continue;
        }
        free(it->second);
        it = map.erase(it);
    }
}

} // namespace

// Works on a target that was never built or only partly built, because GL ignores the name 0 in
// its delete calls. The reset at the end puts all names back to 0, so deleting twice does no harm.
void DeleteTarget(Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    glDeleteFramebuffers(1, &t.msFbo);
    glDeleteRenderbuffers(1, &t.msColor);
    glDeleteRenderbuffers(1, &t.msDepth);
    t = Target{};
}

// A target made while a pass draws (a render texture first sampled then) must not take the pass's
// framebuffer away.
void BuildTarget(Target& t, int width, int height, int samples, bool depth, FilterMode filter) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const auto drawing = static_cast<GLuint>(bound);
    // Must be worked out before DeleteTarget clears the names and GL falls back to framebuffer 0
    // for a deleted one that was bound. The test against 0 matters as well: an unbuilt target has
    // 0 in both names and would otherwise match the default framebuffer.
    const bool rebuildingBound = drawing != 0 && (drawing == t.fbo || drawing == t.msFbo);
    DeleteTarget(t);
    // GL would accept a zero-sized texture, but a framebuffer with one is incomplete, so each side
    // is at least 1.
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.samples = samples;
    t.hasDepth = depth;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (samples > 1) AttachMultisampledColor(t, samples);
    if (depth) AttachDepth(t, samples);
    // Checks the framebuffer bound last: the multisampled one if there is one, else the plain one.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Debug::LogError(
            Format("Render: a {0} x {1} target with {2} samples cannot be made", t.width, t.height, samples));
    glBindFramebuffer(GL_FRAMEBUFFER, rebuildingBound ? t.DrawFbo() : drawing);
}

// Leaves the two framebuffers bound for reading and drawing, so the caller binds its own before
// drawing on. A multisampled blit needs equal source and destination sizes, which holds as both
// come from one target.
void Resolve(const Target& t) {
    if (!t.msFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.fbo);
    glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// The inverse transpose keeps normals perpendicular under uneven scale: a model scaled by (2, 1,
// 1) gives a normal matrix scaled by (0.5, 1, 1). Taking the 3x3 part drops the translation.
Instance MakeInstance(const Matrix4x4& model) {
    return {model, glm::transpose(glm::inverse(glm::mat3(model)))};
}

// Core profile draws need a vertex array bound even when no attribute is read, hence the empty
// one. The single white pixel is what TextureFor returns when there is nothing else to sample.
GpuResources::GpuResources() {
    glGenVertexArrays(1, &_emptyVao);
    glGenTextures(1, &_white);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling(GL_NEAREST, GL_REPEAT);
}

GpuResources::~GpuResources() {
    for (auto& [id, m] : _meshes)
        DeleteMesh(m);
    for (auto& [id, t] : _textures)
        glDeleteTextures(1, &t.id);
    for (auto& [id, t] : _targets)
        DeleteTarget(t.target);
    for (Program* p : {&lit, &unlit, &shadow, &sky, &blit, &colored})
        glDeleteProgram(p->id);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteTextures(1, &_white);
}

bool GpuResources::WarmUp() {
    using namespace Shaders;
    BuildOnce(lit, "lit", StandardVertex, StandardFragment, "#define LIT\n");
    BuildOnce(unlit, "unlit", StandardVertex, StandardFragment);
    BuildOnce(shadow, "shadow", StandardVertex, ShadowFragment);
    BuildOnce(sky, "sky", FullScreenVertex, SkyFragment);
    BuildOnce(blit, "blit", FullScreenVertex, BlitFragment);
    BuildOnce(colored, "coloured", ColoredVertex, ColoredFragment);
    return lit.id && unlit.id && shadow.id && sky.id && blit.id && colored.id;
}

void GpuResources::Sweep() {
    EraseOrphans(_meshes, DeleteMesh);
    EraseOrphans(_textures, [](GpuTexture& t) { glDeleteTextures(1, &t.id); });
    EraseOrphans(_targets, [](GpuTarget& t) { DeleteTarget(t.target); });
    _atlas.Sweep();
}

Target& GpuResources::TargetFor(RenderTexture& texture) {
    // The nested call builds the entry, so the comparison below then finds it up to date. The
    // entry is looked up only after Create has returned.
    if (!texture.IsCreated()) texture.Create(); // comes back here with the texture marked created
    GpuTarget& slot = _targets[texture.GetInstanceID()];
    const int samples = texture.antiAliasing();
    const bool depth = texture.depth() > 0;
    Target& t = slot.target;
    // The target is remade on a change of size, sample count or depth. The owner test covers a new
    // entry, as well as one left by a texture that is gone.
    if (!slot.owner || t.width != texture.width() || t.height != texture.height() || t.samples != samples ||
        t.hasDepth != depth) {
        slot.owner = Ref<RenderTexture>(&texture);
        BuildTarget(t, texture.width(), texture.height(), samples, depth, texture.filterMode());
    }
    return t;
}

void GpuResources::ReleaseTarget(RenderTexture& texture) {
    auto it = _targets.find(texture.GetInstanceID());
    if (it == _targets.end()) return;
    DeleteTarget(it->second.target);
    _targets.erase(it);
}

GpuMesh& GpuResources::MeshFor(Mesh& mesh) {
    GpuMesh& g = _meshes[mesh.GetInstanceID()];
    // The version alone would not do: a new entry starts at 0, which a mesh's own version could
    // equal, so the owner must be set too.
    if (g.owner && g.version == mesh.version()) return g;
    g.owner = Ref<Mesh>(&mesh);
    g.version = mesh.version();
    // The names are made once per entry; a changed mesh is uploaded into the same buffers, which
    // glBufferData gives new storage.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    Upload(g, mesh);
    return g;
}

// Interleaves position, normal and uv, and puts the sub-meshes' indices one after the other.
void GpuResources::Upload(GpuMesh& g, const Mesh& mesh) {
    const auto& v = mesh.vertices();
    _vertexData.clear();
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Normals and uvs may be fewer than the vertices: those missing become straight up and (0,
        // 0), so each vertex still has its 8 floats.
        const Vector3 n = i < mesh.normals().size() ? mesh.normals()[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uv().size() ? mesh.uv()[i] : Vector2(0);
        _vertexData.insert(_vertexData.end(), {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z, uv.x, uv.y});
    }
    _indexData.clear();
    g.submeshes.clear();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tri = mesh.GetTriangles(s);
        // The offset is taken before the indices are appended. Sub-meshes of 6 and 3 indices give
        // (0, 6) and (24, 3), the offset being in bytes as glDrawElements expects.
        g.submeshes.emplace_back(_indexData.size() * sizeof(std::uint32_t), static_cast<GLsizei>(tri.size()));
        _indexData.insert(_indexData.end(), tri.begin(), tri.end());
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexData.size() * sizeof(float)),
                 _vertexData.data(), GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    const auto at = [](std::size_t floats) { return reinterpret_cast<void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(6));
    // The vertex array records this binding, so it has to be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexData.size() * sizeof(std::uint32_t)),
                 _indexData.data(), GL_STATIC_DRAW);
    // Attributes 3 to 9, four model and three normal columns, advance once per instance instead of
    // once per vertex. Only that is set here; their buffer and offsets are not.
    for (GLuint c = 0; c < 7; ++c) {
        glEnableVertexAttribArray(InstanceAttribute + c);
        glVertexAttribDivisor(InstanceAttribute + c, 1);
    }
    glBindVertexArray(0);
}

GLuint GpuResources::TextureFor(Texture* texture) {
    if (!texture) return _white;
    // Asks for the target on each call, so sampling a render texture can create or rebuild it.
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) return TargetFor(*rt).color;
    auto* t2d = dynamic_cast<Texture2D*>(texture);
    if (!t2d || t2d->pixels().empty()) return _white;
    GpuTexture& g = _textures[t2d->GetInstanceID()];
    if (g.owner && g.version == t2d->version()) return g.id;
    g.owner = Ref<Texture2D>(t2d);
    g.version = t2d->version();
    if (!g.id) glGenTextures(1, &g.id);
    // Changes the texture bound on the active unit, so callers bind what they need after this
    // call. Rows of four-byte pixels fit GL's default unpack alignment at any width.
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2d->pixels().data());
    SetSampling(t2d->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR,
                t2d->wrapMode() == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    return g.id;
}

} // namespace Engine::Detail
