#pragma once
// Runs the input of the engine that is current when it is made: at the start of every frame it
// polls its sources, in the order they were added, then the events pushed directly, and turns
// them into this frame's touches and keys (Input.h). One input system at a time.
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"
#include "engine/input/InputEvent.h"

#include <memory>
#include <vector>

namespace Engine {

class InputSystem {
public:
    // Hooks into Runtime::Current(); throws InvalidOperationException when another one runs.
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void AddSource(std::unique_ptr<InputSource> source);
    // An event for the next frame, after those of the sources.
    void Push(const InputEvent& event);

private:
    void Update();
    void Apply(const InputEvent& event);

    Runtime& _runtime;
    Listeners::Id _hook;
    std::vector<std::unique_ptr<InputSource>> _sources;
    std::vector<InputEvent> _pushed;
    std::vector<InputEvent> _deferred; // ends of touches that began in the same frame
    std::vector<InputEvent> _frame;
    static InputSystem* _current;
};

} // namespace Engine
