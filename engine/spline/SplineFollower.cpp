/*
 * Turns speed and game time into progress of the run, maps that to the whole path and places the
 * object there. Start, Update and SetPercent all end in Place.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

void SplineFollower::SetPercent(double percent) {
    _percent = std::clamp(percent, 0.0, 1.0);
    Place();
}

double SplineFollower::ClipToPath(double percent) const {
    // With a run from 0.25 to 0.75, progress 0.2 is 0.35 of the path.
    return clipFrom + (clipTo - clipFrom) * percent;
}

double SplineFollower::PathToClip(double pathPercent) const {
    const double span = clipTo - clipFrom;
    // An empty run has no inverse and gives 0.
    return span != 0 ? (pathPercent - clipFrom) / span : 0.0;
}

bool SplineFollower::AtEnd() const {
    return followSpeed < 0 ? _percent <= 0 : _percent >= 1;
}

void SplineFollower::Start() {
    Place();
}

void SplineFollower::Update() {
    if (!follow || !spline) return;
    const double runLength = (clipTo - clipFrom) * spline->Length();
    // Half of a 20-unit path is a 10-unit run: speed 2 over 0.1 s adds 0.02. The test also avoids
    // dividing by zero.
    if (runLength > 0)
        _percent = std::clamp(_percent + followSpeed * Time::deltaTime() / runLength, 0.0, 1.0);
    Place();
}

void SplineFollower::Place() {
    const SplinePath* path = spline.TryGet();
    if (!path) return;
    const SplineSample sample = path->Evaluate(ClipToPath(_percent));
    transform().position(sample.position);
    if (applyRotation) transform().rotation(Quaternions::LookRotation(sample.forward));
}

ENGINE_SERIALIZABLE(Ref<SplinePath>);
ENGINE_REGISTER(SplineFollower);

} // namespace Engine
