#pragma once
// A trail behind a moving object: the points it passed through in the last `time` seconds of
// game time, one every `minVertexDistance` at least, the newest always at the object. Colour and
// width run from the newest point (0) to the oldest a trail keeps (1, `time` seconds old). The
// renderer draws the points as a camera-facing strip. Enabling the trail starts it afresh.
#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class TrailRenderer final : public Behaviour {
    ENGINE_TYPE(TrailRenderer, Behaviour)
public:
    TrailRenderer() = default;
    ~TrailRenderer() override;

    // Trails enabled on active objects, in the order they were enabled: what the renderer draws.
    static const std::vector<TrailRenderer*>& AllTrails();

    float time = 5; // seconds a point lives
    float minVertexDistance = 0.1f;
    float startWidth = 1; // at the newest point
    float endWidth = 0;   // at points `time` seconds old
    Gradient colorGradient;
    // Adds points only while set; old points still fade away.
    bool emitting = true;

    struct Point {
        Vector3 position; // world space
        float birth = 0;  // the trail's clock when the point was laid
    };
    // Oldest first.
    const std::vector<Point>& Points() const { return _points; }
    int positionCount() const { return static_cast<int>(_points.size()); }
    void Clear() { _points.clear(); }
    // Colour and width of a point by its age.
    Color ColorAt(int index) const;
    float WidthAt(int index) const;

    static void Describe(TypeBuilder<TrailRenderer>& type) {
        type.Field("time", &TrailRenderer::time)
            .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
            .Field("startWidth", &TrailRenderer::startWidth)
            .Field("endWidth", &TrailRenderer::endWidth)
            .Field("colorGradient", &TrailRenderer::colorGradient)
            .Field("emitting", &TrailRenderer::emitting);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Age01(int index) const;
    std::vector<Point> _points;
    float _clock = 0;
};

} // namespace Engine
