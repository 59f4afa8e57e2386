#pragma once
// Plays an AnimatorController on its object's hierarchy: one layer, one current state whose
// clip is sampled each Update on game time (times the animator's and the state's speed).
// Enabling the animator, or giving it another controller, enters the default state afresh with
// the parameters at their defaults.
// Transitions are instant; a state's normalised time counts on past 1 (its whole part is the
// number of times the clip has played).
// Clip events: each Update, the events that the state's playback passed since the last one (an
// event at 0 on the state's first Update, one at the clip's end on the Update that reaches it,
// a looping clip's every round) are sent before the transitions are looked at, in clip order.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorStateInfo {
    int shortNameHash = 0; // StringToHash of the state's name
    int fullPathHash = 0;  // StringToHash of "Base Layer." + the name
    float normalizedTime = 0;
    float length = 0; // seconds of the state's clip
    float speed = 1;
    bool loop = false;
    // True for the state's name or its full path.
    bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
    ENGINE_TYPE(Animator, Behaviour)
public:
    Animator() = default;

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // Warns about unknown parameters and states when set.
    bool logWarnings = true;

    // The hash by which states and parameters can be named (CRC-32 of the text).
    static int StringToHash(std::string_view name);

    // ---- Parameters: unknown names are warned about (see logWarnings) and ignored.
    // A set trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // ---- States
    // Enters the named state at its start.
    void Play(const std::string& state);
    // The current state; the animator has one layer, 0, and other layers throw.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Whether the controller has a state whose name, or full path, has that hash; other layers
    // than 0 throw.
    bool HasState(int layer, int stateID) const;
    // Called with the new state each time one is entered. Returns an id for removal.
    std::uint64_t AddStateEnteredListener(std::function<void(const AnimatorStateInfo&)> fn);
    void RemoveStateEnteredListener(std::uint64_t id);

protected:
    void OnEnable() override;
    void Update() override;

private:
    static void CheckLayer(int layer);
    // Starts the controller afresh when it is not the one playing (set or swapped since).
    void Ensure();
    int Parameter(const std::string& name) const;
    float Value(int parameter) const;
    void Set(const std::string& name, float value);
    void Enter(int state);
    void Pose();
    // Sends the events of the current state's clip between the two play times.
    void SendEvents(float before, float after);
    void Send(const std::string& functionName);
    bool Ready(const AnimatorTransition& t, int& trigger) const;

    std::shared_ptr<const AnimatorController> _playing; // kept so that a new controller never looks like it
    std::vector<float> _values;                         // by parameter index
    int _state = -1;
    float _time = 0;
    std::vector<std::pair<std::uint64_t, std::function<void(const AnimatorStateInfo&)>>> _listeners;
    std::uint64_t _nextListener = 1;
};

} // namespace Engine
