/*
 * Tests boxes against a camera's view volume and holds the one source of effect geometry.
 */
#include "engine/render/EffectPass.h"

namespace Engine {

bool EffectView::Sees(const Bounds& bounds) const {
    const Vector3 c = bounds.center(), e = bounds.extents();
    for (const Vector4& p : planes) {
        const Vector3 n(p);
        // The second term is the box's reach along the normal, so a box fails only when wholly
        // behind one plane.
        if (glm::dot(n, c) + glm::dot(glm::abs(n), e) + p.w < 0) return false;
    }
    return true;
}

void EffectGeometry::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    centres.clear();
}

namespace EffectPass {

namespace {
EffectSource* current = nullptr;
} // namespace

void Source(EffectSource* source) {
    current = source;
}
EffectSource* Source() {
    return current;
}

} // namespace EffectPass

} // namespace Engine
