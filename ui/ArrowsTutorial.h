#pragma once
// A finger that swings along a line around its rest point: to +_distance in half of _speed
// seconds, across to -_distance in _speed seconds and back to rest in half of _speed, linear,
// over and over. Each enable starts the swing again from rest moving right; a disable stops it
// and puts the finger back at rest. The swing is built once and kept between showings. A hint
// whose _speed is not above 0 has no swing to play: its finger stays at rest.
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/Tutorial.h"

namespace Quarvin::Ostrand {

class ArrowsTutorial final : public Tutorial {
    ENGINE_TYPE(ArrowsTutorial, Tutorial)
public:
    static void Describe(Engine::TypeBuilder<ArrowsTutorial>& type);

    ArrowsTutorial() = default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildSwing();

    Engine::Ref<Engine::RectTransform> _fingerTransform;
    float _distance = 0; // interface units to each side
    float _speed = 0;    // seconds of one swing from side to side
    float _direction = 1;
    Engine::Sequence _fingerAnim;
};

} // namespace Quarvin::Ostrand
