#pragma once
// Camera-facing geometry of particles and trails, built each frame on the CPU in the interface's
// vertex format: vertex-coloured triangles that the device draws blended, among the scene's other
// blended objects.
#include "engine/core/Bounds.h"
#include "engine/render/InterfacePass.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine

namespace Engine::Detail {

// Where the camera stands and how it is turned, in world space.
struct Viewer {
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
};

// World boxes around what each would draw; false when it draws nothing.
bool EffectBounds(const ParticleSystem& system, Bounds& bounds);
bool EffectBounds(const TrailRenderer& trail, Bounds& bounds);

// Each appends its triangles to `out` as one untextured batch.
// One quad per particle, square to the view and as wide as the particle's size, in its colour.
void AppendEffect(const ParticleSystem& system, const Viewer& viewer, InterfaceMesh& out);
// A strip through the trail's points, turned towards the viewer, in their colours and widths.
void AppendEffect(const TrailRenderer& trail, const Viewer& viewer, InterfaceMesh& out);

} // namespace Engine::Detail
