#pragma once
// Touches and keys replayed from a JSON file, for tests and headless runs. Each event has a time
// `at`, counted in frames (frame 1 is the first frame of the run) or in seconds of the engine's
// clock since start, as the file's "timing" says:
//
//   { "timing": "frames",
//     "events": [
//       { "at": 10, "touch": "tap", "position": [270, 480] },
//       { "at": 20, "touch": "drag", "from": [100, 200], "to": [300, 200], "duration": 12 },
//       { "at": 40, "touch": "down", "position": [10, 10], "finger": 1 },
//       { "at": 45, "touch": "up", "position": [10, 10], "finger": 1 },
//       { "at": 50, "key": "Space" },
//       { "at": 60, "key": "Escape", "action": "down" } ] }
//
// touch: down, move, up, cancel; tap (down, up one frame later); drag (down at `from`, moves
// reaching `to` after `duration`, up one frame later). key: press (default: down, up one frame
// later), down, up. Positions are pixels from the bottom-left corner; finger defaults to 0.
#include "engine/input/InputEvent.h"

#include <memory>
#include <string>

namespace Engine {

class ScriptedInput final : public InputSource {
public:
    // Reads a script; bad input throws one AssetError naming the file and the place:
    // "FILE:LINE:COLUMN: ..." for JSON that does not parse, "FILE: /events/3/at: ..." for a value
    // that is wrong.
    static std::unique_ptr<ScriptedInput> Load(const std::string& path);
    static std::unique_ptr<ScriptedInput> Parse(const std::string& text, const std::string& fileName);

    void Poll(std::vector<InputEvent>& out) override;
    // True once every event has been delivered.
    bool Finished() const;

    enum class Timing { Frames, Seconds };
    struct Action;
    ScriptedInput(Timing timing, std::vector<Action> actions);
    ~ScriptedInput() override;

private:
    double Now() const;
    Timing _timing;
    std::vector<Action> _actions;
    std::size_t _firstOpen = 0;
};

struct ScriptedInput::Action {
    enum class Kind { Event, Tap, Drag, Press };
    Kind kind = Kind::Event;
    double at = 0;
    InputEvent event; // Event; the first event of Tap and Press
    Vector2 to{0};    // Drag: end position (the start is in `event`)
    double duration = 0;
    int stage = 0; // how far the action has been delivered
};

} // namespace Engine
