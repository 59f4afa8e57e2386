#include "engine/particles/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/detail/EffectDrawing.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<TrailRenderer*>& Enabled() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}
} // namespace

TrailRenderer::~TrailRenderer() {
    std::erase(Enabled(), this);
}

const std::vector<TrailRenderer*>& TrailRenderer::AllTrails() {
    return Enabled();
}

void TrailRenderer::OnEnable() {
    Enabled().push_back(this);
    Detail::ProvideEffects();
    _points.clear();
}

void TrailRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

void TrailRenderer::LateUpdate() {
    _clock += Time::deltaTime();
    std::erase_if(_points, [this](const Point& p) { return _clock - p.birth > time; });
    if (!emitting) return;
    const Vector3 here = transform().WorldPose().position; // every trail, every frame: no matrices
    if (_points.size() < 2) {
        _points.push_back({here, _clock});
        return;
    }
    // The newest point rides on the object; once it is far enough from the one before it, it
    // stays where it was and a new newest point takes over.
    if (glm::length(_points[_points.size() - 2].position - _points.back().position) >= minVertexDistance)
        _points.push_back({here, _clock});
    else
        _points.back() = {here, _clock};
}

float TrailRenderer::Age01(int index) const {
    return time > 0
               ? std::clamp((_clock - _points.at(static_cast<std::size_t>(index)).birth) / time, 0.0f, 1.0f)
               : 1.0f;
}

Color TrailRenderer::ColorAt(int index) const {
    return colorGradient.Evaluate(Age01(index));
}

float TrailRenderer::WidthAt(int index) const {
    return startWidth + (endWidth - startWidth) * Age01(index);
}

ENGINE_REGISTER(TrailRenderer);

} // namespace Engine
