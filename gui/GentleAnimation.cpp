#include "gui/GentleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/studio/AnimationExtensions.h"
#include "framework/studio/QuarvinLog.h"

#include <cmath>
#include <utility>

ENGINE_REGISTER(Quarvin::Utils::GentleAnimation);

namespace Quarvin::Utils {

void GentleAnimation::Awake() {
    _animation = GetComponent<Engine::Animation>();
}

void GentleAnimation::OnDestroy() {
    Dispose();
}

void GentleAnimation::Play(const std::string& clipName, Callback onFinish) {
    PlayState(_animation ? _animation->State(clipName) : nullptr, std::move(onFinish));
}

void GentleAnimation::PlayClipByIndex(int index, Callback onFinish) {
    PlayState(_animation ? AnimationExtensions::GetClipByIndex(*_animation, index) : nullptr,
              std::move(onFinish));
}

void GentleAnimation::PlayState(Engine::AnimationState* state, Callback onFinish) {
    if (!state) {
        if (onFinish) onFinish({});
        return;
    }
    _clipState = state;
    _currentFrame = 0;
    _framesCount = static_cast<int>(std::floor(state->length() / _cFpsFrameRate));
    _changeFrameDuration = _cFpsFrameRate;
    _onFinish = std::move(onFinish);
    SampleFrame();
}

void GentleAnimation::Stop() {
    Forget();
    _onPercentPlayed = nullptr;
}

void GentleAnimation::SetOnPercentPlayed(Callback onPercentPlayed, float onPercentPlayedValue) {
    _onPercentPlayed = std::move(onPercentPlayed);
    _onPercentPlayedValue = onPercentPlayedValue;
}

void GentleAnimation::Dispose() {
    Stop();
    _currentFrame = 0;
    _changeFrameDuration = 0;
    _onPercentPlayedValue = 0;
}

void GentleAnimation::OnSpawn() {}

void GentleAnimation::OnUnspawn() {
    Dispose();
}

void GentleAnimation::Forget() {
    _clipState = nullptr;
    _onFinish = nullptr;
}

void GentleAnimation::SampleFrame() {
    if (!_clipState || !_animation) {
        QuarvinLog::LogWarning("Call SampleAnimFrame before initialization");
        return;
    }
    // A clip shorter than one frame has only its first pose.
    _clipState->normalizedTime(_framesCount > 0 ? static_cast<float>(_currentFrame) / _framesCount : 0.0f);
    _clipState->enabled = true;
    _clipState->weight = 1;
    _animation->Sample();
    _clipState->enabled = false;
}

void GentleAnimation::Update() {
    if (!_clipState || !_animation) return;
    _changeFrameDuration -= Engine::Time::unscaledDeltaTime();
    if (_changeFrameDuration > Engine::Time::smoothDeltaTime() * 0.5f) return;
    ++_currentFrame;
    _changeFrameDuration = _cFpsFrameRate;
    if (_currentFrame > _framesCount) {
        const std::string name = _clipState->name();
        if (_onFinish) _onFinish(name);
        _clipState = nullptr;
        return;
    }
    SampleFrame();
    if (_onPercentPlayed &&
        _onPercentPlayedValue <=
            (_framesCount > 0 ? static_cast<float>(_currentFrame) / _framesCount : 1.0f)) {
        const Callback percent = std::exchange(_onPercentPlayed, nullptr);
        percent(_clipState->name());
    }
}

} // namespace Quarvin::Utils
