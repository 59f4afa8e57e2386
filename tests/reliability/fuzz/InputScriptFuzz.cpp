// The input-script reader on any text: it never crashes, gives a script or one error, and a
// script it gives replays only events the input system can take.
#include "FuzzEntry.h"

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::InputEvent;
    using Reliability::Require;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::ScriptedInput::Loaded loaded = Engine::ScriptedInput::Parse(text, "fuzz.json");
    Require(!loaded.script != loaded.error.empty(), "neither a script nor an error, or both");
    if (!loaded.script) return 0;
    Engine::Runtime runtime; // manual clock: frame N is at N / 60 s
    std::vector<InputEvent> events;
    for (int frame = 0; frame < 90 && !loaded.script->Finished(); ++frame) {
        runtime.Step();
        events.clear();
        loaded.script->Poll(events);
        for (const InputEvent& e : events) {
            const bool key = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
            Require(key ? e.key != Engine::KeyCode::None : e.finger >= 0 && e.finger <= 31,
                    "a replayed event names no key or a finger out of range");
        }
    }
    return 0;
}
