/*
 * Turns the life-cycle hooks of a component into text entries of the form "label.hook", such as
 * "r.Awake", and lets a test run its own code inside most of them. The hooks go through Note,
 * which writes to one journal shared by the instances. Entries stay until a test clears them.
 */
#pragma once
// A behaviour that writes each hook call into a shared journal, for life-cycle tests.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

class Recorder : public Engine::Behaviour {
    ENGINE_TYPE(Recorder, Engine::Behaviour)
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label = "r";
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable, onDisable;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }
    void OnApplicationPause(bool pause) override {
        Note(pause ? "OnApplicationPause(true)" : "OnApplicationPause(false)", onPause);
    }

public:
    std::function<void(Recorder&)> onPause;

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& extra) {
        // Written before the callback runs, so entries that the callback causes come after this
        // one.
        Journal().push_back(label + "." + hook);
        if (extra) extra(*this);
    }
};

} // namespace TestSupport
