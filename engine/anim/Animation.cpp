/*
 * Keeps one playback state per clip name and blends the enabled ones onto the object's hierarchy.
 * Play chooses which states run, Update moves their times on and calls Sample, and a finished clip
 * is then stopped and rewound. Callers holding a state pointer share that same state, so what they
 * set on it is what the next Sample uses.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
void StopAndRewind(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
}
} // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    // Overwriting in place keeps pointers from State and StateAt valid, but resets the time,
    // weight, layer and enabled flag. The name is read before the clip is moved from.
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
    // Order matters, as each state blends from what the one before it left: if the first sets 10
    // at weight 1, a second aiming at 20 with weight 0.5 gives 15.
    for (const AnimationState& state : _states)
        if (state.enabled && state.weight > 0) state.clip().Sample(transform(), state.time, state.weight);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* played = State(name);
    if (!played) return false;
    for (AnimationState& other : _states) {
        if (&other == played || !other.enabled) continue;
        if (mode == PlayMode::StopAll || other.layer == played->layer) StopAndRewind(other);
    }
    // Tested before the flag is set, since afterwards a fresh start could not be told from a clip
    // already playing.
    if (!played->enabled) played->time = 0;
    played->enabled = true;
    played->weight = 1;
    return true;
}

bool Animation::IsPlaying(const std::string& name) const {
    return std::any_of(_states.begin(), _states.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name() == name; });
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Update() {
    // With nothing playing the transforms are left alone, so poses set by other code stay.
    if (!isPlaying()) return;
    const float step = Time::deltaTime();
    for (AnimationState& state : _states)
        if (state.enabled) state.time += step;
    // Sampling comes before the stop so that the last pose is shown: a clip of length 1 at 0.9
    // with a step of 0.2 reaches 1.1, is sampled clamped at 1, then rewinds to 0.
    Sample();
    // A clip that does not loop has shown its last pose: it stops and rewinds.
    for (AnimationState& state : _states)
        if (state.enabled && !state.clip().loop && state.time >= state.length()) StopAndRewind(state);
}

ENGINE_REGISTER(Animation);

} // namespace Engine
