/*
 * Mirrors draw groups into a pool of scene objects, one slot for each run of triangles sharing a
 * colour. Present makes sure the root and camera exist, fits the camera to the screen, then hands
 * each run to Draw, which claims the next slot and fills it. Slots are claimed in the same order
 * every frame, so an unchanged interface meets its own earlier hash and skips the mesh upload.
 * Slots left over are hidden, not destroyed. The position, UV and index vectors are scratch that
 * Draw clears on each use.
 */
#include "engine/ui/detail/UiPresenter.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

#include <cstring>

namespace Engine::Detail {

namespace {
// FNV-1a over raw bytes: enough to tell whether a batch's mesh changed since the last frame.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001B3ull;
}
// The overlay camera sits at z = -10 with its near plane at 0.1, which leaves room for about 9900
// steps.
constexpr float Step = 0.001f; // how much nearer each batch is than the one before
} // namespace

UiPresenter& UiPresenter::Instance() {
    static UiPresenter presenter;
    return presenter;
}

// Defined here, where Mesh and Material are complete types, as the slots' unique_ptr members need
// in order to delete them.
UiPresenter::~UiPresenter() = default;

void UiPresenter::EnsureRoot() {
    if (_root) return;
    // A new engine: its objects are made afresh; meshes and materials are kept for reuse.
    for (Slot& s : _slots)
        s.object = nullptr;
    GameObject* root = GameObject::Create("Interface");
    root->layer(UiLayer);
    Runtime::Current().DontDestroyOnLoad(*root);
    _root = Ref<GameObject>(root);
    GameObject* eye = GameObject::Create("Interface Camera", &root->transform());
    eye->layer(UiLayer);
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic(true);
    // Clearing only depth keeps the scene's image beneath the overlay.
    camera->clearFlags(CameraClearFlags::Depth);
    camera->cullingMask(1 << UiLayer);
    camera->depth(1e6f);
    camera->nearClipPlane(0.1f);
    camera->farClipPlane(100.0f);
    _camera = Ref<Camera>(camera);
}

UiPresenter::Slot& UiPresenter::NextSlot() {
    // Growing the vector can move the slots, so a returned reference holds only until the next
    // call.
    if (_used == _slots.size()) _slots.emplace_back();
    Slot& s = _slots[_used++];
    if (!s.mesh) {
        s.mesh = std::make_unique<Mesh>();
        s.material = std::make_unique<Material>();
        s.material->lit(false);
        s.material->transparent(true);
    }
    if (!s.object) {
        GameObject* object = GameObject::Create("Interface Batch", &_root->transform());
        object->AddComponent<MeshFilter>()->sharedMesh(s.mesh.get());
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->sharedMaterial(s.material.get());
        renderer->castShadows(false);
        s.object = Ref<GameObject>(object);
        // Makes the next Draw send the mesh again for the new object.
        s.hash = 0;
    }
    s.object->SetActive(true);
    return s;
}

void UiPresenter::Present(const std::vector<UiDrawGroup*>& groups) {
    EnsureRoot();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // The size is half the view's height, so one unit is one pixel. At 1920 x 1080 it is 540, and
    // the camera is centred on x = 100960, y = 540.
    _camera->orthographicSize(screen.y * 0.5f);
    _camera->transform().position(Vector3(OverlayOffset + screen.x * 0.5f, screen.y * 0.5f, -10.0f));
    _used = 0;
    int order = 0;
    for (const UiDrawGroup* group : groups)
        for (const UiBatch& batch : group->batches) {
            // Runs of triangles that share a colour.
            const std::size_t end = batch.firstIndex + batch.indexCount;
            std::size_t runStart = batch.firstIndex;
            // The loop also visits `end` to flush the last run. For triangles red, red, blue at
            // indices 0 to 8, it draws [0, 6) at i = 6 and [6, 9) at i = 9. This relies on
            // indexCount being a multiple of 3, and only each triangle's first vertex is compared.
            for (std::size_t i = batch.firstIndex; i <= end; i += 3) {
                if (i < end && group->vertices[group->indices[i]].color ==
                                   group->vertices[group->indices[runStart]].color)
                    continue;
                Draw(*group, batch, runStart, i, order++);
                runStart = i;
            }
        }
    for (std::size_t i = _used; i < _slots.size(); ++i)
        if (_slots[i].object) _slots[i].object->SetActive(false);
}

void UiPresenter::Draw(const UiDrawGroup& group, const UiBatch& batch, std::size_t from, std::size_t to,
                       int order) {
    // Returning before NextSlot keeps an empty batch from using up a slot.
    if (from >= to) return;
    Slot& slot = NextSlot();
    Camera* sceneCamera = group.overlay ? nullptr : (group.camera ? group.camera.TryGet() : Camera::main());
    if (!group.overlay && !sceneCamera) {
        slot.object->SetActive(false);
        return;
    }
    // Where the batch sits: nearer than the batches drawn before it.
    Vector3 origin(OverlayOffset, 0, -Step * static_cast<float>(order));
    if (!group.overlay) {
        Vector3 centre(0);
        for (std::size_t i = from; i < to; ++i)
            centre += group.vertices[group.indices[i]].position;
        // The origin is the mean of the run's corners, pulled towards the camera by its draw
        // order, so that runs with the same centre still sort. Vertices are stored relative to
        // this origin, so the pull changes the sorting position without moving the picture.
        origin = centre / static_cast<float>(to - from) -
                 sceneCamera->transform().forward() * (Step * static_cast<float>(order));
    }
    slot.object->layer(group.overlay ? UiLayer : group.canvas ? group.canvas->gameObject().layer() : 0);
    slot.object->transform().position(origin);

    const UIVertex& first = group.vertices[group.indices[from]];
    const Color colour = first.color.ToColor();
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const int textureId = batch.texture ? batch.texture->GetInstanceID() : 0;
    Mix(hash, &textureId, sizeof textureId);
    Mix(hash, &origin, sizeof origin);
    _positions.clear();
    _uvs.clear();
    _indices.clear();
    const Vector3 eye = sceneCamera ? sceneCamera->transform().position() : Vector3(0, 0, -1);
    // Corners are unshared: each index yields its own vertex, so triangle t always uses t, t + 1
    // and t + 2, and its winding can be flipped alone.
    for (std::size_t i = from; i < to; ++i) {
        const UIVertex& v = group.vertices[group.indices[i]];
        const Vector3 local = group.overlay ? v.position - Vector3(0, 0, v.position.z) : v.position - origin;
        _positions.push_back(local);
        _uvs.push_back(v.uv0);
        Mix(hash, &local, sizeof local);
        Mix(hash, &v.uv0, sizeof v.uv0);
    }
    // The renderer draws only the side facing its camera; interface meshes wind either way.
    for (std::uint32_t t = 0; t + 2 < _positions.size(); t += 3) {
        const Vector3 a = _positions[t], b = _positions[t + 1], c = _positions[t + 2];
        // The vector runs from the viewer to the triangle, and the cross product must point along
        // it. An overlay triangle (0,0), (0,1), (1,0) has a cross product with z = -1, so its last
        // two corners are swapped.
        const Vector3 towards = group.overlay ? Vector3(0, 0, 1) : a + origin - eye;
        const bool facing = glm::dot(glm::cross(b - a, c - a), towards) > 0;
        _indices.insert(_indices.end(), {t, facing ? t + 1 : t + 2, facing ? t + 2 : t + 1});
    }
    // Colour is not part of the hash, so it must be set before the early return; otherwise a
    // change of tint alone would not show.
    slot.material->color(colour);
    slot.material->mainTexture(batch.texture.TryGet());
    if (hash == slot.hash) return;
    slot.hash = hash;
    slot.mesh->SetVertices(_positions);
    slot.mesh->SetUVs(_uvs);
    slot.mesh->SetTriangles(_indices);
}

} // namespace Engine::Detail
