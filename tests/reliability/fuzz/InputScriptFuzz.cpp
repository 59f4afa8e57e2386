// The input-script reader on any text: it never crashes, gives a script or refuses the text with
// an AssetError, and a script it gives replays only events the input system can take.
#include "FuzzEntry.h"

#include "engine/assets/AssetError.h"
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
    std::unique_ptr<Engine::ScriptedInput> script;
    try {
        script = Engine::ScriptedInput::Parse(text, "fuzz.json");
    } catch (const Engine::AssetError& refused) {
        Require(*refused.what() != '\0', "a refusal that says nothing");
        return 0;
    }
    Require(script != nullptr, "neither a script nor a refusal");
    Engine::Runtime runtime; // manual clock: frame N is at N / 60 s
    std::vector<InputEvent> events;
    for (int frame = 0; frame < 90 && !script->Finished(); ++frame) {
        runtime.Step();
        events.clear();
        script->Poll(events);
        for (const InputEvent& e : events) {
            const bool key = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
            Require(key ? e.key != Engine::KeyCode::None : e.finger >= 0 && e.finger <= 31,
                    "a replayed event names no key or a finger out of range");
        }
    }
    return 0;
}
