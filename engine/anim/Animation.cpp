#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (AnimationState* existing = State(clip->name)) {
        *existing = AnimationState(std::move(clip));
        return;
    }
    _states.emplace_back(std::move(clip));
}

AnimationState* Animation::State(const std::string& name) {
    auto it = std::find_if(_states.begin(), _states.end(),
                           [&](const AnimationState& s) { return s.name() == name; });
    return it == _states.end() ? nullptr : &*it;
}

AnimationState* Animation::StateAt(int index) {
    if (index < 0 || index >= ClipCount()) return nullptr;
    return &_states[static_cast<std::size_t>(index)];
}

void Animation::Sample() {
    for (const AnimationState& state : _states)
        if (state.enabled && state.weight > 0) state.clip().Sample(transform(), state.time, state.weight);
}

ENGINE_REGISTER(Animation);

} // namespace Engine
