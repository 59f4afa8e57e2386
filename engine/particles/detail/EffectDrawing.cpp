#include "engine/particles/detail/EffectDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/EffectPass.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

std::array<std::uint8_t, 4> Rgba8(const Color& c) {
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// The box around a ball of radius `reach`.
Bounds Around(const Vector3& point, float reach) {
    return {point - Vector3(reach), point + Vector3(reach)};
}

void Encapsulate(Bounds& bounds, const Bounds& other) {
    bounds.min = glm::min(bounds.min, other.min);
    bounds.max = glm::max(bounds.max, other.max);
}

// Opens a batch at the end of `out`; its index count grows as triangles are added.
InterfaceBatch& OpenBatch(InterfaceMesh& out) {
    out.batches.push_back({nullptr, nullptr, static_cast<std::uint32_t>(out.indices.size()), 0});
    return out.batches.back();
}

// World boxes around what each would draw; false when it draws nothing.
bool EffectBounds(const ParticleSystem& system, Bounds& bounds) {
    const std::vector<Particle>& particles = system.Particles();
    if (particles.empty()) return false;
    const Matrix4x4 toWorld = system.SimulationToWorld();
    // Half the diagonal of a particle's quad reaches its corners, whichever way it is turned.
    const auto box = [&](const Particle& p) {
        return Around(Vector3(toWorld * Vector4(p.position, 1)), p.size * 0.71f);
    };
    bounds = box(particles.front());
    for (const Particle& p : particles)
        Encapsulate(bounds, box(p));
    return true;
}

bool EffectBounds(const TrailRenderer& trail, Bounds& bounds) {
    if (trail.positionCount() < 2) return false;
    const auto box = [&](int i) {
        return Around(trail.Points()[static_cast<std::size_t>(i)].position, trail.WidthAt(i) * 0.5f);
    };
    bounds = box(0);
    for (int i = 1; i < trail.positionCount(); ++i)
        Encapsulate(bounds, box(i));
    return true;
}

// Each appends its triangles to `out` as one untextured batch.
// One quad per particle, square to the view and as wide as the particle's size, in its colour.
void AppendEffect(const ParticleSystem& system, const EffectView& viewer, InterfaceMesh& out) {
    InterfaceBatch& batch = OpenBatch(out);
    const Matrix4x4 toWorld = system.SimulationToWorld();
    for (const Particle& p : system.Particles()) {
        const Vector3 centre(toWorld * Vector4(p.position, 1));
        const Vector3 right = viewer.right * (p.size * 0.5f), up = viewer.up * (p.size * 0.5f);
        const auto color = Rgba8(p.color);
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({centre - right - up, color, {0, 0}});
        out.vertices.push_back({centre - right + up, color, {0, 1}});
        out.vertices.push_back({centre + right + up, color, {1, 1}});
        out.vertices.push_back({centre + right - up, color, {1, 0}});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        batch.indexCount += 6;
    }
}

// A strip through the trail's points, turned towards the viewer, in their colours and widths.
void AppendEffect(const TrailRenderer& trail, const EffectView& viewer, InterfaceMesh& out) {
    const int count = trail.positionCount();
    if (count < 2) return;
    InterfaceBatch& batch = OpenBatch(out);
    const auto at = [&](int k) {
        return trail.Points()[static_cast<std::size_t>(std::clamp(k, 0, count - 1))].position;
    };
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    Vector3 side = viewer.right;
    for (int i = 0; i < count; ++i) {
        const Vector3 here = at(i);
        const Vector3 along = at(i + 1) - at(i - 1);
        const Vector3 towardsViewer = viewer.orthographic ? -viewer.forward : viewer.position - here;
        // Across the trail and square to the line of sight; where that is undefined (the trail
        // runs straight at the viewer, or two points coincide) the last good side is kept.
        const Vector3 across = glm::cross(along, towardsViewer);
        if (glm::length(across) > 1e-6f) side = glm::normalize(across);
        const Vector3 half = side * (trail.WidthAt(i) * 0.5f);
        const auto color = Rgba8(trail.ColorAt(i));
        const float u = static_cast<float>(i) / static_cast<float>(count - 1);
        out.vertices.push_back({here - half, color, {u, 0}});
        out.vertices.push_back({here + half, color, {u, 1}});
    }
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(count); ++i) {
        const std::uint32_t a = first + 2 * i;
        // The quad between point i (a, a + 1) and point i + 1 (a + 2, a + 3), its corners in turn.
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        batch.indexCount += 6;
    }
}

// Every enabled system and trail on a layer the camera shows, inside its view.
class ParticleEffects final : public EffectSource {
public:
    ~ParticleEffects() {
        if (EffectPass::Source() == this) EffectPass::Source(nullptr);
    }
    void Gather(const EffectView& view, EffectGeometry& out) override {
        for (const ParticleSystem* system : ParticleSystem::AllSystems())
            Add(*system, view, out);
        for (const TrailRenderer* trail : TrailRenderer::AllTrails())
            Add(*trail, view, out);
    }

private:
    template <class Effect>
    static void Add(const Effect& effect, const EffectView& view, EffectGeometry& out) {
        Bounds bounds;
        if (!view.Shows(effect.gameObject().layer()) || !EffectBounds(effect, bounds) || !view.Sees(bounds))
            return;
        AppendEffect(effect, view, out);
        out.centres.push_back(bounds.center());
    }
};

} // namespace

void ProvideEffects() {
    static ParticleEffects effects;
    EffectPass::Source(&effects);
}

} // namespace Engine::Detail
