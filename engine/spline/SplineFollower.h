#pragma once
// Carries its object along a SplinePath at a set speed, each Update on game time, and stops at
// the end of its run. It may run on part of the path only (its clip range); its progress is then
// read two ways, in double precision: clipped (0 at the start of the run, 1 at its end) and
// unclipped (the same point as a percent of the whole path).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/spline/SplinePath.h"

namespace Engine {

class SplineFollower final : public Behaviour {
    ENGINE_TYPE(SplineFollower, Behaviour)
public:
    SplineFollower() = default;

    Ref<SplinePath> spline;
    // Moves only while set (and while the behaviour is enabled and active).
    bool follow = true;
    // World units per second along the path; a negative speed runs back towards the start.
    float followSpeed = 0;
    // Faces the object along the path as it moves.
    bool applyRotation = true;
    // The run: from this percent of the path to that one.
    double clipFrom = 0;
    double clipTo = 1;

    // Progress of the run, 0 at its start and 1 at its end.
    double Percent() const { return _percent; }
    // Places the object at that progress of the run (clamped to [0, 1]).
    void SetPercent(double percent);
    // The progress as a percent of the whole path.
    double UnclippedPercent() const { return ClipToPath(_percent); }
    // Converts progress of the run to a percent of the whole path, and back.
    double ClipToPath(double percent) const;
    double PathToClip(double pathPercent) const;
    // True once the run's end is reached (its start when running back).
    bool AtEnd() const;

    static void Describe(TypeBuilder<SplineFollower>& type) {
        type.Field("spline", &SplineFollower::spline)
            .Field("follow", &SplineFollower::follow)
            .Field("followSpeed", &SplineFollower::followSpeed)
            .Field("applyRotation", &SplineFollower::applyRotation)
            .Field("clipFrom", &SplineFollower::clipFrom)
            .Field("clipTo", &SplineFollower::clipTo);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Place();
    double _percent = 0;
};

} // namespace Engine
