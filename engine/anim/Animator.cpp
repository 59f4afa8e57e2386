/*
 * Runs a single layer of controller states on an object. Ensure brings the stored values and the
 * current state in line with the controller in use; Update then advances the state's time, sends
 * the clip events it passed, and either takes the first ready transition or poses the object. The
 * default state, Play and transitions all go through Enter, which restarts the time, poses and
 * tells the listeners. Bools, floats and triggers share one list of floats, where 0 means false or
 * not set.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {
// The byte table for the reflected CRC-32, built at compile time.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto Crc = CrcTable();
} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::CheckLayer(int layer) {
    if (layer != 0)
        throw ArgumentOutOfRangeException("Animator has one layer, 0; asked for layer " +
                                          std::to_string(layer));
}

// Standard CRC-32, so hashes agree with those computed elsewhere by the same method. The cast to
// int makes those with the top bit set negative: "123456789" gives 0xCBF43926, a negative int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name)
        c = Crc[(c ^ ch) & 0xFFu] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

int Animator::Parameter(const std::string& name) const {
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0 && logWarnings) Debug::LogWarning("Animator: Parameter '" + name + "' does not exist.");
    return index;
}

float Animator::Value(int index) const {
    // Until Ensure has taken up the current controller, the stored values belong to another one,
    // so the answer comes from the defaults. A trigger starts unset whatever its default says.
    if (_playing == controller) return _values[index];
    const AnimatorParameter& p = controller->parameters[index];
    return p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
}

void Animator::Set(const std::string& name, float value) {
    // Has to come first: a value stored before the controller is taken up would be wiped by the
    // next Ensure.
    Ensure();
    if (int i = Parameter(name); i >= 0) _values[i] = value;
}

void Animator::SetTrigger(const std::string& name) {
    Set(name, 1);
}
void Animator::ResetTrigger(const std::string& name) {
    Set(name, 0);
}
void Animator::SetBool(const std::string& name, bool value) {
    Set(name, value ? 1.0f : 0.0f);
}
void Animator::SetFloat(const std::string& name, float value) {
    Set(name, value);
}

bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 && Value(i) != 0;
}

float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 ? Value(i) : 0.0f;
}

void Animator::Play(const std::string& state) {
    // Taking up a new controller enters its default state, so listeners may hear of that state
    // before the one asked for here.
    Ensure();
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        if (logWarnings) Debug::LogWarning("Animator: Play: state '" + state + "' could not be found.");
        return;
    }
    // Also restarts the state when it is already the current one.
    Enter(index);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CheckLayer(layer);
    // While the controller has been swapped but not yet taken up, _state is an index into the old
    // one, so an empty info is returned.
    if (!controller || _playing != controller || _state < 0) return {};
    const AnimatorState& state = controller->states[_state];
    const float length = state.clip ? state.clip->length : 0.0f;
    return {StringToHash(state.name),
            StringToHash("Base Layer." + state.name),
            length > 0 ? _time / length : 0.0f,
            length,
            state.speed,
            state.clip && state.clip->loop};
}

bool Animator::HasState(int layer, int stateID) const {
    CheckLayer(layer);
    if (!controller) return false;
    return std::any_of(
        controller->states.begin(), controller->states.end(), [stateID](const AnimatorState& s) {
            return StringToHash(s.name) == stateID || StringToHash("Base Layer." + s.name) == stateID;
        });
}

std::uint64_t Animator::AddStateEnteredListener(std::function<void(const AnimatorStateInfo&)> fn) {
    _listeners.emplace_back(_nextListener, std::move(fn));
    return _nextListener++;
}

void Animator::RemoveStateEnteredListener(std::uint64_t id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void Animator::OnEnable() {
    // Forgetting the controller makes Ensure start over, so enabling again resets the parameters
    // and returns to the default state.
    _playing.reset();
    _values.clear();
    _state = -1;
    Ensure();
}

void Animator::Ensure() {
    if (_playing == controller) return;
    _playing = controller;
    _values.clear();
    _state = -1;
    if (!controller || controller->states.empty()) return;
    // Filled before Enter, whose listeners may already read or set parameters.
    for (const AnimatorParameter& p : controller->parameters)
        _values.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    // An unknown default state gives -1, which the max below turns into the first state.
    const int first = controller->defaultState.empty() ? 0 : controller->FindState(controller->defaultState);
    Enter(std::max(first, 0));
}

void Animator::Update() {
    Ensure();
    if (_state < 0) return;
    const float before = _time;
    // The time is not wrapped for looping clips; it counts on, so the normalized time of a state
    // can pass 1.
    _time += Time::deltaTime() * speed * controller->states[_state].speed;
    const auto playing = controller; // an event handler may swap the controller
    SendEvents(before, _time);
    // A handler may have disabled this component or left it without a state; there is then nothing
    // to move on or pose.
    if (_playing != playing || _state < 0 || !isActiveAndEnabled()) return;
    const std::string& current = controller->states[_state].name;
    // List order is priority: the first ready transition wins, and at most one is taken per
    // update. An empty `from` matches whichever state is current.
    for (const AnimatorTransition& t : controller->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        int trigger = -1;
        if (!Ready(t, trigger)) continue;
        const int next = controller->FindState(t.to);
        // Skipped before the trigger is cleared, so a transition to an unknown state does not use
        // it up.
        if (next < 0) continue;
        // Cleared before Enter, so a listener that sets the same trigger again is not undone.
        if (trigger >= 0) _values[trigger] = 0;
        Enter(next);
        return;
    }
    Pose();
}

namespace {
// Whether play time went past `at` (seconds into a clip of `length`) between the two times.
bool Passed(float at, float before, float after, float length, bool loop) {
    // The ranges below leave out their start, so an event at 0 would be missed when the state
    // begins; it is sent on the first update that moves the time.
    if (at == 0 && before == 0 && after > 0) return true;
    if (!loop || length <= 0) return before < at && at <= after;
    // Tries the event in each round the step touches. With length 2, an event at 0.5 and a step
    // from 1.8 to 2.7, round 0 fails and the round starting at 2 puts it at 2.5, which is passed.
    // A step over several rounds still counts once.
    const float round = std::floor(before / length) * length;
    for (float start = round; start <= after; start += length)
        if (before < start + at && start + at <= after) return true;
    return false;
}
} // namespace

void Animator::SendEvents(float before, float after) {
    // Holding the clip keeps its event list alive if a handler swaps the controller.
    const std::shared_ptr<const AnimationClip> clip = controller->states[_state].clip;
    if (!clip) return;
    for (const AnimationEvent& e : clip->events)
        if (Passed(e.time, before, after, clip->length, clip->loop)) Send(e.functionName);
}

void Animator::Send(const std::string& functionName) {
    // Gathered before the first call, because a called method may add or remove components. Each
    // one is tested again just before its turn, as an earlier call may have destroyed or disabled
    // it.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject().AllComponents())
        if (c->GetType().FindMethod(functionName)) receivers.emplace_back(c.get());
    if (receivers.empty() && logWarnings)
        Debug::LogWarning("AnimationEvent '" + functionName + "' on " + gameObject().Name() +
                          " has no receiver.");
    for (const Ref<Component>& ref : receivers) {
        auto* behaviour = dynamic_cast<Behaviour*>(ref.TryGet());
        if (!behaviour || behaviour->IsDestroyed() || !behaviour->enabled()) continue;
        Runtime::Guard("animation event",
                       [&] { behaviour->GetType().FindMethod(functionName)->invoke(*behaviour); });
    }
}

bool Animator::Ready(const AnimatorTransition& t, int& trigger) const {
    // With neither a trigger nor an exit time (negative means none) a transition never fires. With
    // both, both must hold.
    if (t.trigger.empty() && t.exitTime < 0) return false;
    if (!t.trigger.empty()) {
        trigger = controller->FindParameter(t.trigger);
        if (trigger < 0 || _values[trigger] == 0) return false;
    }
    // Exit time is a fraction of the clip: 0.9 of a 2-second clip is reached at 1.8 seconds. A
    // state without a clip stays at 0.
    return t.exitTime < 0 || GetCurrentAnimatorStateInfo(0).normalizedTime >= t.exitTime;
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0;
    // Posed before the listeners run, so they find the object in the new state's first pose.
    Pose();
    // Taken once, so each listener gets the same info even if an earlier one starts another state.
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    const auto listeners = _listeners; // a listener may add or remove listeners
    for (const auto& [id, fn] : listeners)
        Runtime::Guard("animator state listener", [&] { fn(info); });
}

void Animator::Pose() {
    const AnimatorState& state = controller->states[_state];
    // Full weight replaces the animated values outright; Sample does the wrapping or clamping of
    // the running time.
    if (state.clip) state.clip->Sample(transform(), _time);
}

ENGINE_REGISTER(Animator);

} // namespace Engine
