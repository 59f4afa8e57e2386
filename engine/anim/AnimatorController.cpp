/*
 * Plain linear searches over the controller's public lists, run afresh on each call, so an index
 * holds good only while its list keeps its order.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace Engine {

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    // Clips are compared by pointer: two states sharing one clip object yield it once, while equal
    // clips in separate objects both appear.
    for (const AnimatorState& state : states)
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
            clips.push_back(state.clip);
    return clips;
}

int AnimatorController::FindState(const std::string& name) const {
    auto it =
        std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == name; });
    // Of several states with the same name, the first is found.
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

int AnimatorController::FindParameter(const std::string& name) const {
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

} // namespace Engine
