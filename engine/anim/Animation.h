#pragma once
// The legacy animation component: named clips, each with a state (time, weight, enabled, layer).
// An enabled state is a playing one: each Update (while the component is enabled on an active
// object) moves the playing states on by the frame's game time and shows their pose; a clip that
// does not loop shows its last pose, then stops and rewinds.
// Callers may instead set a state's time, enable it and call Sample() within one call to show a
// pose of their choosing, as the interface's frame-by-frame open and close animations do.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <string>

namespace Engine {

// Which other states Play() stops: those of the played state's layer, or every one.
enum class PlayMode { StopSameLayer, StopAll };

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
    bool enabled = false; // playing: only enabled states are sampled
    int layer = 0;        // the group that Play() with PlayMode::StopSameLayer stops

private:
    std::shared_ptr<const AnimationClip> _clip;
};

class Animation final : public Behaviour {
    ENGINE_TYPE(Animation, Behaviour)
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

    // ---- Playing
    // Plays the named clip at full weight and stops the others that the mode names (they rewind);
    // a clip that was not playing starts from its beginning, a playing one goes on. False, and
    // nothing changes, when there is no clip of that name.
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    // Whether the named clip is playing (false for an unknown name).
    bool IsPlaying(const std::string& name) const;
    // Whether any clip is playing.
    bool isPlaying() const;

protected:
    void Update() override;

private:
    std::deque<AnimationState> _states; // stable addresses for the states handed out
};

} // namespace Engine
