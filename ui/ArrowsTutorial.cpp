/*
 * Swings a finger from side to side while the component is enabled. The loop is built at the first
 * enabling and restarted at later ones; disabling pauses it and puts the finger back at its local
 * origin.
 */
#include "ui/ArrowsTutorial.h"

#include "engine/assets/Serialization.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER(Quarvin::Ostrand::ArrowsTutorial);

namespace Quarvin::Ostrand {

void ArrowsTutorial::Describe(Engine::TypeBuilder<ArrowsTutorial>& type) {
    type.Field("_fingerTransform", &ArrowsTutorial::_fingerTransform)
        .Field("_distance", &ArrowsTutorial::_distance)
        .Field("_speed", &ArrowsTutorial::_speed)
        .Field("_direction", &ArrowsTutorial::_direction);
}

void ArrowsTutorial::OnEnable() {
    if (!_fingerTransform || _speed <= 0) return;
    if (!_fingerAnim.IsActive()) BuildSwing();
    _fingerAnim.Restart();
}

void ArrowsTutorial::OnDisable() {
    _fingerAnim.Pause();
    if (_fingerTransform) _fingerTransform->localPosition(Engine::Vector3(0.0f));
}

void ArrowsTutorial::BuildSwing() {
    Engine::Transform& finger = *_fingerTransform;
    _fingerAnim = Engine::Tweens::CreateSequence();
    // _speed is a duration, not a velocity: with 1 the legs last 0.5, 1 and 0.5, and as the middle
    // one covers twice the distance, the pace stays even.
    _fingerAnim
        .Append(
            Engine::Tweens::LocalMove(finger, {_distance, 0, 0}, _speed * 0.5f).SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::LocalMove(finger, {-_distance, 0, 0}, _speed).SetEase(Engine::Ease::Linear))
        .Append(Engine::Tweens::LocalMove(finger, {0, 0, 0}, _speed * 0.5f).SetEase(Engine::Ease::Linear));
    _fingerAnim.SetLoops(-1, Engine::LoopType::Restart);
}

} // namespace Quarvin::Ostrand
