/*
 * Reads a JSON script of touches and keys and replays it as input events. Load reads the file and
 * Parse checks it, turning each entry into an Action sorted by time; helpers report a bad value as
 * a ScriptError, which Parse rewrites as an AssetError with the file's name. Poll then compares
 * the clock with each action's `at` and moves the due ones on by one stage per call. It therefore
 * counts on being called once per frame, since a tap's release is simply the next call's event.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Engine {
namespace {

using json = nlohmann::json;

// A round's script holds a few thousand events nested four levels deep; these bounds (and the
// depth bound of every JSON file) keep a broken or hostile file from taking the memory or the stack.
constexpr std::size_t MaxBytes = 4 << 20;
constexpr std::size_t MaxEvents = 100'000;
constexpr int MaxFinger = 31;

// Internal to parsing: thrown by the helpers, which know only the place within the JSON, and
// caught in Parse, which knows the file.
struct ScriptError {
    std::string path; // JSON pointer of the bad value
    std::string what;
};

// Keeps messages short: a value whose text is longer than 40 characters is cut to 37 plus three
// dots.
std::string Shown(const json& v) {
    std::string text = v.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// `got` is null when the value is absent, and the message then tells only what was expected.
[[noreturn]] void Fail(const std::string& path, const std::string& expected, const json* got) {
    throw ScriptError{path, got ? "expected " + expected + ", got " + Shown(*got) : "expected " + expected};
}

// Must succeed before the same name is read with `[]`: on a const object that operator requires
// the key to exist.
const json& Member(const json& object, const std::string& path, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) Fail(path + "/" + name, "a value", nullptr);
    return *it;
}

double Number(const json& v, const std::string& path) {
    if (!v.is_number()) Fail(path, "a number", &v);
    return v.get<double>();
}

// Tested as a double before any conversion, because converting a value beyond a float's range is
// undefined; 1e39, for example, is refused here.
bool FitsFloat(const json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX;
}

Vector2 Position(const json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2 || !FitsFloat(v[0]) || !FitsFloat(v[1]))
        Fail(path, "an array of two numbers [x, y] in the range of a float", &v);
    return {v[0].get<float>(), v[1].get<float>()};
}

std::string Text(const json& v, const std::string& path) {
    if (!v.is_string()) Fail(path, "a string", &v);
    return v.get<std::string>();
}

// Expects `e` to be an object that has a "touch" member. The caller fills in `at` afterwards.
ScriptedInput::Action TouchAction(const json& e, const std::string& path, const std::string& touch) {
    using Kind = InputEvent::Kind;
    ScriptedInput::Action a;
    int finger = 0;
    if (auto it = e.find("finger"); it != e.end()) {
        // Checked as a 64-bit number: a larger one must not wrap into a small finger.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > MaxFinger)
            Fail(path + "/finger", "a finger number from 0 to " + std::to_string(MaxFinger), &*it);
        finger = it->get<int>();
    }
    if (touch == "drag") {
        a.kind = ScriptedInput::Action::Kind::Drag;
        a.event =
            InputEvent::Pointer(Kind::PointerDown, finger, Position(Member(e, path, "from"), path + "/from"));
        a.to = Position(Member(e, path, "to"), path + "/to");
        a.duration = Number(Member(e, path, "duration"), path + "/duration");
        // Poll divides by the duration, so zero must not get through; writing the test as !(x > 0)
        // would refuse a NaN as well.
        if (!(a.duration > 0) || !std::isfinite(a.duration))
            Fail(path + "/duration", "a duration above 0", &e["duration"]);
        return a;
    }
    Kind kind = Kind::PointerDown;
    if (touch == "move")
        kind = Kind::PointerMove;
    else if (touch == "up")
        kind = Kind::PointerUp;
    else if (touch == "cancel")
        kind = Kind::PointerCancel;
    else if (touch != "down" && touch != "tap")
        Fail(path + "/touch", "down, move, up, cancel, tap or drag", &e["touch"]);
    // A tap keeps the PointerDown kind set above, so its stored event is the press and Poll makes
    // the release from it.
    a.kind = touch == "tap" ? ScriptedInput::Action::Kind::Tap : ScriptedInput::Action::Kind::Event;
    a.event = InputEvent::Pointer(kind, finger, Position(Member(e, path, "position"), path + "/position"));
    return a;
}

ScriptedInput::Action KeyAction(const json& e, const std::string& path) {
    using Kind = InputEvent::Kind;
    const std::string name = Text(e["key"], path + "/key");
    const KeyCode key = KeyFromName(name);
    // The name "None" ends up here too, since KeyFromName returns the same code for it as for an
    // unknown name.
    if (key == KeyCode::None) Fail(path + "/key", "a key name such as \"Space\" or \"Escape\"", &e["key"]);
    std::string action = "press";
    if (auto it = e.find("action"); it != e.end()) action = Text(*it, path + "/action");
    ScriptedInput::Action a;
    if (action == "press")
        a.kind = ScriptedInput::Action::Kind::Press;
    else if (action != "down" && action != "up")
        Fail(path + "/action", "press, down or up", &e["action"]);
    a.event = InputEvent::Key(action == "up" ? Kind::KeyUp : Kind::KeyDown, key);
    return a;
}

// Runs before the root is known to be an object. On any other JSON type `find` returns end(), so
// this yields Frames and ReadActions then reports the wrong root.
ScriptedInput::Timing ReadTiming(const json& root) {
    auto it = root.find("timing");
    if (it == root.end()) return ScriptedInput::Timing::Frames;
    if (*it == "frames") return ScriptedInput::Timing::Frames;
    if (*it == "seconds") return ScriptedInput::Timing::Seconds;
    Fail("/timing", "\"frames\" or \"seconds\"", &*it);
}

std::vector<ScriptedInput::Action> ReadActions(const json& root) {
    if (!root.is_object()) Fail("", "an object with \"events\"", &root);
    const json& events = Member(root, "", "events");
    if (!events.is_array()) Fail("/events", "an array of events", &events);
    // Refused before any action is built, so the list's memory stays bounded.
    if (events.size() > MaxEvents)
        throw ScriptError{"/events", "expected at most " + std::to_string(MaxEvents) + " events, got " +
                                         std::to_string(events.size())};
    std::vector<ScriptedInput::Action> actions;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        const std::string path = "/events/" + std::to_string(i);
        if (!e.is_object()) Fail(path, "an event object", &e);
        const double at = Number(Member(e, path, "at"), path + "/at");
        if (at < 0) Fail(path + "/at", "a time from 0", &e["at"]);
        ScriptedInput::Action a;
        if (e.contains("touch"))
            a = TouchAction(e, path, Text(e["touch"], path + "/touch"));
        else if (e.contains("key"))
            a = KeyAction(e, path);
        else
            Fail(path, "a \"touch\" or a \"key\" event", &e);
        a.at = at;
        actions.push_back(a);
    }
    // Poll stops at the first action that is not yet due, so the list must be in time order. The
    // sort is stable so that events with equal times, such as a down and a move both at 40, keep
    // the order of the file.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
    return actions;
}

// Line and column (from 1) of a byte offset, for parse errors.
std::string Where(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < std::min(byte, text.size()); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // The parser's byte count includes the offending character, so the loop has already stepped
    // past it. If the third character of the first line is wrong, byte is 3, column reaches 4 and
    // "1:3" is reported.
    return std::to_string(line) + ":" + std::to_string(column > 1 ? column - 1 : 1);
}

} // namespace

ScriptedInput::ScriptedInput(Timing timing, std::vector<Action> actions)
    : _timing(timing), _actions(std::move(actions)) {}
ScriptedInput::~ScriptedInput() = default;

std::unique_ptr<ScriptedInput> ScriptedInput::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot be read");
    std::string text(MaxBytes + 1, '\0'); // one byte more than allowed tells a file that is too large
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw AssetError(path + ": cannot be read");
    // Shrinks the buffer to what was read. A file over the limit still fills MaxBytes + 1 bytes,
    // which Parse refuses.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, path);
}

std::unique_ptr<ScriptedInput> ScriptedInput::Parse(const std::string& text, const std::string& fileName) {
    if (text.size() > MaxBytes)
        throw AssetError(fileName + ": larger than the " + std::to_string(MaxBytes >> 20) +
                         " MiB a script may hold");
    json root;
    try {
        if (std::string problem = Detail::JsonTextProblem(text); !problem.empty())
            throw AssetError(fileName + ": not valid JSON: " + problem);
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        // Keep the reason, drop the library's prefix and its own idea of the place.
        if (auto column = what.find("column"); column != std::string::npos)
            if (auto sep = what.find(": ", column); sep != std::string::npos) what = what.substr(sep + 2);
        throw AssetError(fileName + ":" + Where(text, e.byte) + ": not valid JSON: " + what);
    } catch (const json::exception& e) {
        // A number beyond a double's range: the library tells no place for it.
        std::string what = e.what();
        // Library messages start with a bracketed identifier; the text after "] " is the readable
        // reason. This handler must follow the one for parse_error, which derives from
        // json::exception.
        throw AssetError(fileName + ": not valid JSON: " + what.substr(what.find("] ") + 2));
    }
    try {
        Timing timing = ReadTiming(root);
        return std::make_unique<ScriptedInput>(timing, ReadActions(root));
    } catch (const ScriptError& e) {
        // The root's JSON pointer is an empty string, so it is shown as "/" to keep the message
        // readable.
        throw AssetError(fileName + ": " + (e.path.empty() ? "/" : e.path) + ": " + e.what);
    }
}

double ScriptedInput::Now() const {
    Runtime& rt = Runtime::Current();
    // The small addition makes up for rounding in a clock summed from steps: ten steps of 0.1 add
    // up to just under 1, and an event at 1 would otherwise come a frame late.
    return _timing == Timing::Frames ? static_cast<double>(rt.FrameCount()) : rt.Now(TimeBase::Real) + 1e-9;
}

namespace {
// Stages: an event is delivered at once; a tap or a press goes down, then up a frame later; a
// drag goes down, moves until it reaches its end, then goes up a frame later.
int LastStage(ScriptedInput::Action::Kind kind) {
    using K = ScriptedInput::Action::Kind;
    // The number of polls that deliver something for Event, Tap and Press; for a drag the middle
    // stage lasts for as many polls as the movement needs.
    return kind == K::Event ? 1 : kind == K::Drag ? 3 : 2;
}
bool Done(const ScriptedInput::Action& a) {
    return a.stage >= LastStage(a.kind);
}
} // namespace

bool ScriptedInput::Finished() const {
    return _firstOpen >= _actions.size();
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    const double now = Now();
    // Starts at the first unfinished action, so finished ones at the front cost nothing. Each due
    // action adds at most one event per call, which is what puts a tap's down and up in different
    // frames.
    for (std::size_t i = _firstOpen; i < _actions.size() && _actions[i].at <= now; ++i) {
        Action& a = _actions[i];
        // A short action can finish while an earlier, longer drag is still open, so finished ones
        // may lie between open ones.
        if (Done(a)) continue;
        const int finger = a.event.finger;
        if (a.stage == 0) {
            out.push_back(a.event);
            ++a.stage;
        } else if (a.kind == Action::Kind::Tap) {
            out.push_back(InputEvent::Pointer(Kind::PointerUp, finger, a.event.position));
            ++a.stage;
        } else if (a.kind == Action::Kind::Press) {
            out.push_back(InputEvent::Key(Kind::KeyUp, a.event.key));
            ++a.stage;
        } else if (a.stage == 1) {
            // For a drag at 20 from x = 100 to 300 with duration 12, frame 26 gives 6 / 12 = 0.5
            // and x = 200. Frame 32 reaches 1.0 and frame 33 lifts the finger. Skipped time is
            // harmless, as the position comes from the clock and not from the number of polls.
            const double progress = std::min(1.0, (now - a.at) / a.duration);
            const Vector2 p = a.event.position + (a.to - a.event.position) * static_cast<float>(progress);
            // The last move uses `to` itself, so float rounding cannot leave the drag slightly off
            // its end.
            out.push_back(InputEvent::Pointer(Kind::PointerMove, finger, progress < 1.0 ? p : a.to));
            if (progress >= 1.0) ++a.stage;
        } else {
            out.push_back(InputEvent::Pointer(Kind::PointerUp, finger, a.to));
            ++a.stage;
        }
    }
    // Moves only over an unbroken run of finished actions; an open drag holds the index back until
    // it is done.
    while (_firstOpen < _actions.size() && Done(_actions[_firstOpen]))
        ++_firstOpen;
}

} // namespace Engine
