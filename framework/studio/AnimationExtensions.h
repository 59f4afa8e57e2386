#pragma once
// Legacy animation clips picked by their position in the component's clip list. Playing or asking
// about a position without a clip is a caller's mistake: it throws std::out_of_range.
#include "engine/anim/Animation.h"

#include <stdexcept>
#include <string>

class AnimationExtensions {
public:
    AnimationExtensions() = delete;

    // The state at that position (0 = first), or null when there are not that many or index < 0.
    static Engine::AnimationState* GetClipByIndex(Engine::Animation& animation, int index) {
        return animation.StateAt(index);
    }
    // Plays the clip at that position by its name, stopping the others of its layer.
    static void PlayClipByIndex(Engine::Animation& animation, int index) {
        animation.Play(NameAt(animation, index));
    }
    // The same, stopping the others that the mode names.
    static void PlayClipByIndex(Engine::Animation& animation, int index, Engine::PlayMode mode) {
        animation.Play(NameAt(animation, index), mode);
    }
    // Whether the clip at that position is playing.
    static bool IsPlayingByIndex(Engine::Animation& animation, int index) {
        return animation.IsPlaying(NameAt(animation, index));
    }

private:
    static std::string NameAt(Engine::Animation& animation, int index) {
        const Engine::AnimationState* state = animation.StateAt(index);
        if (!state)
            throw std::out_of_range("Animation on '" + animation.Name() + "' has " +
                                    std::to_string(animation.ClipCount()) + " clips, none at position " +
                                    std::to_string(index));
        return state->name();
    }
};
