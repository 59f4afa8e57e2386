#pragma once
// Plays a legacy clip of the object's Animation by showing it frame by frame at 30 frames per
// second of real time, at most one clip frame per engine frame, whatever the time scale: the
// interface's open and close clips keep playing while the game is paused.
// - A clip of length L shows frames 0 to floor(L / 0.03333333), the first inside Play, and calls
//   onFinish one frame step after the last; a clip shorter than one frame shows its first pose
//   and finishes on the first step.
// - A clip that cannot be found finishes at once, onFinish getting an empty name.
// - The callbacks get the clip's name; the percent callback runs once, on the first frame whose
//   share of the clip reaches its value.
#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "gui/GuiPool/IPoolable.h"

#include <functional>
#include <string>

namespace Quarvin::Utils {

class GentleAnimation final : public Engine::Behaviour, public Quarvin::Gui::GuiPool::IPoolable {
    ENGINE_TYPE(GentleAnimation, Engine::Behaviour)
public:
    using Callback = std::function<void(const std::string& clipName)>;

    GentleAnimation() = default;

    // Plays the clip of that name.
    void Play(const std::string& clipName, Callback onFinish);
    // Plays the clip at that position of the clip list.
    void PlayClipByIndex(int index, Callback onFinish);
    // Forgets the clip and both callbacks; nothing runs.
    void Stop();
    void SetOnPercentPlayed(Callback onPercentPlayed, float onPercentPlayedValue);
    // True while a clip is being shown.
    bool IsPlaying() const { return _clipState != nullptr; }

    // Forgets the clip and the callbacks and rewinds the counters.
    void Dispose();
    void OnSpawn() override;
    void OnUnspawn() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float _cFpsFrameRate = 0.03333333f;

    void PlayState(Engine::AnimationState* state, Callback onFinish);
    void SampleFrame();
    void Forget();

    Engine::Ref<Engine::Animation> _animation;
    Engine::AnimationState* _clipState = nullptr; // inside _animation, which keeps it in place
    int _framesCount = 0;
    int _currentFrame = 0;
    float _changeFrameDuration = 0;
    Callback _onFinish;
    Callback _onPercentPlayed;
    float _onPercentPlayedValue = 0;
};

} // namespace Quarvin::Utils
