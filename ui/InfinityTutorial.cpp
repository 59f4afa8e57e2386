/*
 * Moves the finger along a parametric curve computed from the clock on each update, so no phase is
 * kept between frames.
 */
#include "ui/InfinityTutorial.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Time.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Ostrand::InfinityTutorial);

namespace Quarvin::Ostrand {

void InfinityTutorial::Describe(Engine::TypeBuilder<InfinityTutorial>& type) {
    type.Field("_fingerTransform", &InfinityTutorial::_fingerTransform)
        .Field("_lemniscateRadius", &InfinityTutorial::_lemniscateRadius)
        .Field("_height", &InfinityTutorial::_height)
        .Field("_speed", &InfinityTutorial::_speed);
}

void InfinityTutorial::Update() {
    if (!_fingerTransform) return;
    constexpr float Sqrt2 = 1.4142135f;
    const float t = Engine::Time::time() * _speed;
    // d runs from 1 to 2, so the division cannot fail; at t = 0 a radius of 115 puts the finger at
    // about (162.6, 0).
    const float s = std::sin(t), c = std::cos(t), d = 1 + s * s;
    const float reach = _lemniscateRadius * Sqrt2;
    _fingerTransform->localPosition({reach * c / d, _height * reach * c * s / d, 0});
}

} // namespace Quarvin::Ostrand
