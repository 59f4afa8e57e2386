#pragma once
// A finger that traces a figure-eight (a lemniscate of Bernoulli, half-width _lemniscateRadius
// times the square root of 2, stretched vertically by _height) around its rest point, following
// the game clock: one lap takes 2 pi / _speed seconds and the phase does not restart on enable.
#include "engine/ui/RectTransform.h"
#include "ui/Tutorial.h"

namespace Quarvin::Ostrand {

class InfinityTutorial final : public Tutorial {
    ENGINE_TYPE(InfinityTutorial, Tutorial)
public:
    static void Describe(Engine::TypeBuilder<InfinityTutorial>& type);

    InfinityTutorial() = default;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _fingerTransform;
    float _lemniscateRadius = 115;
    float _height = 1;
    float _speed = 3; // radians a second along the curve
};

} // namespace Quarvin::Ostrand
