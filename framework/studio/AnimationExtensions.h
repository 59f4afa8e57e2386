#pragma once
// Legacy animation clips picked by their position in the component's clip list.
#include "engine/anim/Animation.h"

class AnimationExtensions {
public:
    AnimationExtensions() = delete;

    // The state at that position (0 = first), or null when there are not that many or index < 0.
    static Engine::AnimationState* GetClipByIndex(Engine::Animation& animation, int index) {
        return animation.StateAt(index);
    }
};
