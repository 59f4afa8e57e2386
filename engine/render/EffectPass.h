#pragma once
// Where particles and trails show in a frame. Inside each camera's pass, once its opaque meshes,
// sky and shadows are drawn, the renderer asks its effect source for the effects that camera
// sees: camera-facing triangles in the interface's vertex format (see InterfacePass.h), in world
// space. It sorts each effect by its centre among the scene's other blended objects and draws
// them far to near, blended, depth tested and writing no depth. A null render device asks for
// nothing.
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/InterfacePass.h"

#include <array>
#include <vector>

namespace Engine {

// The camera asking: where it stands, how it is turned and what it sees.
struct EffectView {
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
    int cullingMask = ~0;
    std::array<Vector4, 6> planes{}; // of the view volume, pointing inwards

    // True when the camera draws objects on `layer`.
    bool Shows(int layer) const { return ((1 << layer) & cullingMask) != 0; }
    // True unless `bounds` lies wholly outside the view volume.
    bool Sees(const Bounds& bounds) const;
};

// What a source hands over: one batch per effect, and the centre of each effect's box, by which
// it is sorted (centres[i] belongs to batches[i]).
struct EffectGeometry : InterfaceMesh {
    std::vector<Vector3> centres;
    // Empties every list, keeping their memory.
    void Clear();
};

// What the renderer asks for effect geometry (the particle module is one).
class EffectSource {
public:
    // Appends to `out` each effect on a layer `view` shows whose box it sees; `out` is only
    // valid during the call.
    virtual void Gather(const EffectView& view, EffectGeometry& out) = 0;

protected:
    ~EffectSource() = default;
};

namespace EffectPass {
// Makes `source` the one the renderer asks; null asks nobody. It must live until it is replaced.
void Source(EffectSource* source);
// The source asked now, or null.
EffectSource* Source();
} // namespace EffectPass

} // namespace Engine
