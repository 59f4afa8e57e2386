#pragma once
// The state machine an Animator plays, shared read-only between animators: states with their
// clips, parameters, and transitions taken on a trigger and/or once a state's normalised time
// reaches an exit time. The first transition (in list order) whose conditions hold is taken.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty: the state then animates nothing
    float speed = 1;
};

enum class AnimatorParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0; // bools: non-zero is true
};

struct AnimatorTransition {
    std::string from; // the state it leaves; empty: any state
    std::string to;
    std::string trigger; // when set, the trigger must be set; taking the transition uses it up
    float exitTime = -1; // when 0 or more, the state's normalised time must have reached it
};

class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // empty: the first state

    // The clips of the states, each once, in state order.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;
    // The state's index, or -1.
    int FindState(const std::string& name) const;
    // The parameter's index, or -1.
    int FindParameter(const std::string& name) const;
};

} // namespace Engine
