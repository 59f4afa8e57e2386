#pragma once
// The legacy animation component: named clips, each with a state (time, weight, enabled) that
// nothing advances by itself. Callers set a state's time and call Sample() to show the pose, as
// the interface's frame-by-frame open and close animations do.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {}

    const std::string& name() const { return _clip->name; }
    const AnimationClip& clip() const { return *_clip; }
    float length() const { return _clip->length; }
    // time ÷ length; setting it sets the time (a clip of no length stays at 0).
    float normalizedTime() const { return _clip->length > 0 ? time / _clip->length : 0.0f; }
    void normalizedTime(float value) { time = value * _clip->length; }

    float time = 0;       // seconds into the clip
    float weight = 0;     // how much Sample() applies it
    bool enabled = false; // only enabled states are sampled

private:
    std::shared_ptr<const AnimationClip> _clip;
};

class Animation final : public Component {
    ENGINE_TYPE(Animation, Component)
public:
    Animation() = default;

    // Adds a clip and its state, named after the clip (a name already present is replaced).
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    int ClipCount() const { return static_cast<int>(_states.size()); }
    // The state of the clip with that name, or null.
    AnimationState* State(const std::string& name);
    // The state at that position in the clip list, or null when out of range.
    AnimationState* StateAt(int index);
    // Applies every enabled state with a weight to this object's hierarchy, in clip order.
    void Sample();

private:
    std::deque<AnimationState> _states; // stable addresses for the states handed out
};

} // namespace Engine
