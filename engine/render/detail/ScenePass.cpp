/*
 * Turns the enabled renderers and effects into sorted draw calls for one camera and issues them.
 * Draw runs the steps in a fixed order: visible sub-meshes and effect batches become items,
 * BuildCalls sorts these into calls, and the draw steps walk the calls. Opaque meshes, blended
 * meshes and shadow blobs share one instance list and one GPU buffer, and a call holds only an
 * index range into them, so entries must keep their places until the camera is finished. Each step
 * also builds on the GL state and uniforms left by the steps before it.
 */
#include "engine/render/detail/ScenePass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/InterfaceBatcher.h"
#include "engine/render/detail/Registry.h"

#include <algorithm>
#include <tuple>

namespace Engine::Detail {

namespace {

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// The six planes of the view volume, pointing inwards, from the view-projection matrix.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& m) {
    // glm indexes a matrix as m[column][row], so each vector here collects one row.
    const Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]), r1(m[0][1], m[1][1], m[2][1], m[3][1]),
        r2(m[0][2], m[1][2], m[2][2], m[3][2]), r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // A point is inside when -w <= x <= w in clip space, and likewise for y and z; r3 + r0 is the
    // left half of that test. The planes are not normalised: the sign tells the side, but the
    // value is not a distance.
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

EffectView ViewOf(const Camera& camera, const Matrix4x4& viewProjection) {
    const Transform& t = camera.transform();
    return {t.position(),
            t.right(),
            t.up(),
            t.forward(),
            camera.orthographic(),
            camera.cullingMask(),
            FrustumPlanes(viewProjection)};
}

// Distance along the view direction, not from the eye: points beside each other on a plane facing
// the camera get the same depth, and points behind it a negative one.
float DepthOf(const EffectView& eye, const Vector3& point) {
    return glm::dot(point - eye.position, eye.forward);
}

} // namespace

// Needs a current GL context, as does the destructor. Both references are kept, so the resources
// and the batcher must outlive the pass.
ScenePass::ScenePass(GpuResources& resources, InterfaceBatcher& batcher)
    : _resources(resources), _batcher(batcher) {
    glGenBuffers(1, &_instanceVbo);
}

ScenePass::~ScenePass() {
    glDeleteBuffers(1, &_instanceVbo);
}

void ScenePass::Draw(Camera& camera, const Target& target, FrameStats& stats) {
    // Without both mesh programs nothing happens, not even the clear. The sky, shadow and coloured
    // programs are checked by the steps that use them, which drop out alone.
    if (!_resources.lit.id || !_resources.unlit.id) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFbo());
    glViewport(0, 0, target.width, target.height);
    Frame frame;
    frame.view = camera.worldToCameraMatrix();
    frame.viewProjection = camera.projectionMatrix() * frame.view;
    frame.eye = ViewOf(camera, frame.viewProjection);
    // Null also when the camera asks for a skybox and none is set; Clear then fills with the
    // background colour instead.
    Material* sky = camera.clearFlags() == CameraClearFlags::Skybox ? RenderSettings::skybox() : nullptr;
    Clear(camera, sky != nullptr);

    // The order matters: GatherMeshes empties the lists, GatherEffects appends to the blended one,
    // and BuildCalls needs both complete before it sorts.
    GatherMeshes(frame, stats);
    GatherEffects(frame, stats);
    BuildCalls();
    DrawOpaque(frame, stats);
    if (sky) DrawSky(frame, *sky);
    // The blobs are tested against the scene's depth, so a target without depth gets none.
    if (target.hasDepth && !_casters.empty() && QualitySettings::shadows()) DrawShadows(frame, stats);
    DrawBlended(frame, stats);
    DrawWorldInterface(camera, frame, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

// A sky drawn later covers the colour, so only the depth is cleared under it.
void ScenePass::Clear(const Camera& camera, bool drawSky) {
    // glClear obeys the depth mask, so with writes still off the depth would keep its old values.
    glDepthMask(GL_TRUE);
    const Color bg = camera.backgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
        glClear((drawSky ? 0 : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT);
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
}

void ScenePass::GatherMeshes(const Frame& frame, FrameStats& stats) {
    _opaque.clear();
    _blended.clear();
    _casters.clear();
    for (Renderer* r : Renderers().Items()) {
        // Other kinds of renderer are passed over here.
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        if (!mr || !frame.eye.Shows(mr->gameObject().layer())) continue;
        Mesh* mesh = mr->mesh();
        if (!mesh || mesh->vertices().empty()) continue;
        const Bounds bounds = mr->bounds();
        if (!frame.eye.Sees(bounds)) continue;
        // The ground itself, and anything lying flat on it, would only shade itself.
        if (mr->castShadows() && bounds.max.y > RenderSettings::shadowPlaneHeight() + 0.05f)
            _casters.push_back(bounds);
        // Counts a visible renderer once, however many sub-meshes it has.
        ++stats.renderers;
        GatherMesh(*mr, *mesh, frame);
    }
}

// Each sub-mesh with a material: opaque ones to be batched, transparent ones to be sorted.
void ScenePass::GatherMesh(MeshRenderer& renderer, Mesh& mesh, const Frame& frame) {
    // Items and calls keep the address of this GpuMesh, so it must stay where it is until the
    // camera's last draw.
    GpuMesh& gpu = _resources.MeshFor(mesh);
    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    // Column 3 of the model matrix is its translation, so sorting goes by the object's origin, and
    // all sub-meshes of a renderer share one depth.
    const float depth = DepthOf(frame.eye, Vector3(model[3]));
    // Sub-meshes and materials pair up by index and the surplus of either is ignored: 3 sub-meshes
    // with 2 materials give 2 items.
    const int count = std::min(mesh.subMeshCount(), renderer.sharedMaterialCount());
    for (int s = 0; s < count; ++s) {
        Material* m = renderer.sharedMaterialAt(s);
        if (!m) continue;
        std::vector<Item>& list = m->transparent() ? _blended : _opaque;
        // The list's size before the push serves as the order, so it is unique within each list.
        list.push_back({&gpu, s, m, depth, list.size(), model, 0});
    }
}

void ScenePass::GatherEffects(const Frame& frame, FrameStats& stats) {
    _effects.Clear();
    EffectSource* source = EffectPass::Source();
    if (!source || !_resources.colored.id) return;
    source->Gather(frame.eye, _effects);
    // Each batch needs a centre to be sorted by; the shorter list sets the limit.
    const std::size_t count = std::min(_effects.batches.size(), _effects.centres.size());
    for (std::size_t e = 0; e < count; ++e)
        _blended.push_back(
            {nullptr, 0, nullptr, DepthOf(frame.eye, _effects.centres[e]), _blended.size(), Matrix4x4(1), e});
    stats.renderers += static_cast<int>(count);
}

// Opaque items sorted into runs of one mesh, sub-mesh and material, each run near to far and
// drawn as one instanced call; blended items far to near, one call each.
void ScenePass::BuildCalls() {
    // Mesh and material compare by address, so runs follow each other in no meaningful order; only
    // within a run does depth decide. The unique order comes last and settles ties.
    const auto key = [](const Item& i) { return std::tie(i.mesh, i.submesh, i.material, i.depth, i.order); };
    std::sort(_opaque.begin(), _opaque.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    // std::sort is not stable, so equal depths fall back on the gathered order; otherwise
    // overlapping items could swap from frame to frame.
    std::sort(_blended.begin(), _blended.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    _instances.clear();
    _opaqueCalls.clear();
    for (const Item& item : _opaque) {
        Call* last = _opaqueCalls.empty() ? nullptr : &_opaqueCalls.back();
        // A new run starts when mesh, sub-mesh or material changes. Items A, A, B give the calls
        // {first 0, count 2} and {first 2, count 1}.
        if (!last || last->mesh != item.mesh || last->submesh != item.submesh ||
            last->material != item.material)
            _opaqueCalls.push_back({item.mesh, item.submesh, item.material, _instances.size(), 0});
        ++_opaqueCalls.back().count;
        _instances.push_back(MakeInstance(item.model));
    }
    _blendedCalls.clear();
    for (const Item& item : _blended) {
        if (!item.mesh) {
            _blendedCalls.push_back({nullptr, 0, nullptr, item.effect, 0});
            continue;
        }
        _blendedCalls.push_back({item.mesh, item.submesh, item.material, _instances.size(), 1});
        _instances.push_back(MakeInstance(item.model));
    }
    // One upload serves both lists, with the blended instances after the opaque ones.
    UploadInstances();
}

void ScenePass::DrawOpaque(const Frame& frame, FrameStats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Uniforms stay with their program, so both are set up once here, even with no opaque calls:
    // DrawBlended draws its meshes with the same two programs.
    SetFrameUniforms(_resources.lit, frame);
    SetFrameUniforms(_resources.unlit, frame);
    for (const Call& call : _opaqueCalls)
        DrawWithMaterial(call, stats);
}

void ScenePass::DrawWithMaterial(const Call& call, FrameStats& stats) {
    const Program& p = call.material->lit() ? _resources.lit : _resources.unlit;
    // glUniform calls write to the program in use, so this must come before SetMaterial.
    glUseProgram(p.id);
    SetMaterial(p, *call.material);
    Submit(call);
    ++stats.drawCalls;
}

// Drawn after the opaque meshes at the far plane: only the pixels nothing covers are shaded.
void ScenePass::DrawSky(const Frame& frame, const Material& sky) {
    const Program& p = _resources.sky;
    if (!p.id) return;
    const auto colour = [&](const char* name) { return Rgb(RenderSettings::SkyColor(sky, name)); };
    glUseProgram(p.id);
    glUniformMatrix4fv(p[Uniform::InverseViewProjection], 1, GL_FALSE,
                       &glm::inverse(frame.viewProjection)[0][0]);
    glUniform3fv(p[Uniform::CameraPosition], 1, &frame.eye.position[0]);
    glUniform3fv(p[Uniform::CameraForward], 1, &frame.eye.forward[0]);
    glUniform1i(p[Uniform::Orthographic], frame.eye.orthographic ? 1 : 0);
    const Vector3 top = colour("_TopColor"), horizon = colour("_HorizonColor"),
                  bottom = colour("_BottomColor");
    glUniform3fv(p[Uniform::Top], 1, &top[0]);
    glUniform3fv(p[Uniform::Horizon], 1, &horizon[0]);
    glUniform3fv(p[Uniform::Bottom], 1, &bottom[0]);
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the same as the cleared buffer; a strict GL_LESS would reject
    // the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // A core profile draws nothing without a bound vertex array, even though the shader makes its
    // corners from gl_VertexID: (-1,-1), (3,-1) and (-1,3), which cover the whole target.
    glBindVertexArray(_resources.EmptyVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// A blob on the ground under each caster, its size the caster's footprint, pushed away from the
// sun by the caster's height so that the shadows lean with the light.
void ScenePass::DrawShadows(const Frame& frame, FrameStats& stats) {
    const Light* sun = Light::main();
    const Program& p = _resources.shadow;
    if (!sun || sun->shadows() == LightShadows::None || sun->shadowStrength() <= 0 || !p.id) return;
    const Vector3 l = sun->transform().forward();
    // This also keeps the division below away from zero and the lean under 20 units per unit of
    // height.
    if (l.y > -0.05f) return; // a sun along the horizon casts no usable shadow
    // Raised slightly, so that the blob does not flicker against a ground at the same height.
    const float ground = RenderSettings::shadowPlaneHeight() + 0.01f;
    // Ground shift per unit of height: a light direction of (0.6, -0.8, 0) gives 0.75 along x, so
    // a caster centred 2 units up has its blob moved 1.5 units.
    const Vector2 lean(-l.x / l.y, -l.z / l.y);
    // The blobs go behind the instances already there, since blended calls still to be drawn refer
    // to those by index.
    const std::size_t first = _instances.size();
    for (const Bounds& b : _casters) {
        const Vector3 c = b.center(), e = b.extents();
        const float height = std::max(0.0f, c.y - ground);
        const Vector3 at(c.x + lean.x * height, ground, c.z + lean.y * height);
        // The plane primitive is 10 units across; the blob reaches a little past the footprint.
        _instances.push_back(
            MakeInstance(glm::scale(glm::translate(Matrix4x4(1), at), Vector3(e.x * 0.26f, 1, e.z * 0.26f))));
    }
    // glBufferData replaces the whole store, so the full list is sent again and the earlier
    // instances keep their offsets.
    UploadInstances();
    SetFrameUniforms(p, frame);
    // Strength is capped at 1 and the alpha at 0.6; a strength of 0.5 gives 0.3.
    glUniform4f(p[Uniform::Color], 0, 0, 0, std::min(1.0f, sun->shadowStrength()) * 0.6f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Submit({&_resources.MeshFor(Mesh::Primitive(PrimitiveType::Plane)), 0, nullptr, first, _casters.size()});
    ++stats.drawCalls;
    glEnable(GL_CULL_FACE);
}

// Effects next to each other in the order are drawn together.
void ScenePass::DrawBlended(const Frame& frame, FrameStats& stats) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    _batcher.Begin(frame.viewProjection, stats);
    for (const Call& call : _blendedCalls) {
        if (!call.mesh) {
            _batcher.Add(_effects, _effects.batches[call.first]);
            continue;
        }
        // The effects waiting in the batcher lie farther away than this mesh, so they must reach
        // the target before it.
        _batcher.Flush();
        glEnable(GL_CULL_FACE);
        DrawWithMaterial(call, stats);
    }
    _batcher.Flush();
}

// Over the scene and hidden by what stands in front of it.
void ScenePass::DrawWorldInterface(const Camera& camera, const Frame& frame, FrameStats& stats) {
    InterfaceSource* source = InterfacePass::Source();
    if (!source || !_resources.colored.id) return;
    _batcher.Begin(frame.viewProjection, stats);
    source->DrawWorld(camera, _batcher);
    _batcher.Flush();
}

void ScenePass::SetFrameUniforms(const Program& p, const Frame& frame) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p[Uniform::ViewProjection], 1, GL_FALSE, &frame.viewProjection[0][0]);
    glUniformMatrix4fv(p[Uniform::View], 1, GL_FALSE, &frame.view[0][0]);
    // Texture unit 0, the one SetMaterial binds to.
    glUniform1i(p[Uniform::MainTex], 0);
    // Without a main light its colour stays black, leaving lit meshes with ambient and emission
    // only.
    Vector3 direction(0, -1, 0), light(0);
    if (const Light* sun = Light::main()) {
        direction = sun->transform().forward();
        light = Rgb(sun->color()) * sun->intensity();
    }
    const Vector3 ambient = Rgb(RenderSettings::ambientLight()) * RenderSettings::ambientIntensity();
    glUniform3fv(p[Uniform::LightDirection], 1, &direction[0]);
    glUniform3fv(p[Uniform::LightColor], 1, &light[0]);
    glUniform3fv(p[Uniform::Ambient], 1, &ambient[0]);
    // The enum's numbers go straight to the shader, so they must match its uFogMode values; 0
    // means off.
    glUniform1i(p[Uniform::FogMode], RenderSettings::fog() ? static_cast<int>(RenderSettings::fogMode()) : 0);
    const Vector3 fogColor = Rgb(RenderSettings::fogColor());
    const Vector3 fog(RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                      RenderSettings::fogDensity());
    glUniform3fv(p[Uniform::FogColor], 1, &fogColor[0]);
    glUniform3fv(p[Uniform::FogParams], 1, &fog[0]);
}

// Expects `p` to be the program in use.
void ScenePass::SetMaterial(const Program& p, const Material& m) {
    const Color c = m.color();
    glUniform4f(p[Uniform::Color], c.r, c.g, c.b, c.a);
    const Vector3 e = Rgb(m.emissionColor());
    glUniform3fv(p[Uniform::Emission], 1, &e[0]);
    const Vector4 st(m.mainTextureScale(), m.mainTextureOffset());
    glUniform4fv(p[Uniform::MainTexST], 1, &st[0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _resources.TextureFor(m.mainTexture()));
}

// Fresh storage on each call lets the driver leave the old one to draws still in flight.
void ScenePass::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(Instance)),
                 _instances.data(), GL_STREAM_DRAW);
}

void ScenePass::Submit(const Call& call) {
    if (call.submesh >= static_cast<int>(call.mesh->submeshes.size())) return;
    const auto [offset, count] = call.mesh->submeshes[static_cast<std::size_t>(call.submesh)];
    // The vertex array records the attribute pointers and the buffer bound when they are set, so
    // it is bound first, then the instance buffer. The pointers are set for each call because
    // calls on the same mesh start at different instances.
    glBindVertexArray(call.mesh->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // The call's first instance is reached by shifting the pointers, as GL 3.3 has no
    // base-instance draw.
    const std::size_t base = call.first * sizeof(Instance);
    const auto at = [&](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
    // A mat4 attribute takes four locations, one per column; the model matrix must be the first
    // member of Instance for these offsets to hold.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(InstanceAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(c * sizeof(Vector4)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(NormalAttribute + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              at(offsetof(Instance, normal) + c * sizeof(Vector3)));
    // `offset` is a byte position in the index buffer that belongs to the vertex array.
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset),
                            static_cast<GLsizei>(call.count));
}

} // namespace Engine::Detail
