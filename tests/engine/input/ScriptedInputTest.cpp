/*
 * Plays JSON input scripts through a real engine and checks what each frame sees, then checks
 * which scripts are refused and with what message. Replay builds a runtime, hands a parsed script
 * to the input system as a source, and samples Input after every step. Refusal turns a failed read
 * into its message, so that parse and file errors can be compared as plain text. Limits on size,
 * depth, event count and finger number are tried from the refused side, and some from the accepted
 * side too.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace Engine;

namespace {

// What one frame saw. With no touches, phase and position keep their defaults, so Began means
// something only when touches is above 0. The defaulted comparison lets two whole replays be
// compared at once.
struct Seen {
    int touches = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0};
    bool space = false;
    bool operator==(const Seen&) const = default;
};

// Plays a script in a fresh engine for `frames` frames and records what each frame saw.
std::vector<Seen> Replay(const std::string& text, int frames, bool* finished = nullptr) {
    Runtime runtime;
    InputSystem input;
    std::unique_ptr<ScriptedInput> loaded = ScriptedInput::Parse(text, "script.json");
    // Ownership moves to the input system on the next line, so the plain pointer is taken first.
    // It is good for as long as input lives, which covers the Finished() call below.
    ScriptedInput* script = loaded.get();
    input.AddSource(std::move(loaded));
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        runtime.Step();
        Seen s;
        s.touches = Input::touchCount();
        s.space = Input::GetKeyDown(KeyCode::Space);
        // GetTouch(0) throws when there is no touch, so the count has to be checked first.
        if (s.touches > 0) {
            s.phase = Input::GetTouch(0).phase;
            s.position = Input::GetTouch(0).position;
        }
        seen.push_back(s);
    }
    if (finished) *finished = script->Finished();
    return seen;
}

TEST(Scripted, DragInFramesGoesDownMovesEachFrameAndLiftsAtTheEnd) {
    bool finished = false;
    const std::vector<Seen> seen = Replay(R"({"timing": "frames", "events": [
          {"at": 2, "touch": "drag", "from": [100, 100], "to": [140, 100], "duration": 4},
          {"at": 3, "key": "Space"}]})",
                                          9, &finished);
    ASSERT_EQ(seen.size(), 9u);
    // Frame 2 down; frames 3-6 move 10 px each; frame 7 up; frame 8 gone.
    EXPECT_EQ(seen[0].touches, 0);
    EXPECT_EQ(seen[1].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].position, Vector2(100, 100));
    // Frames count from 1 and the vector from 0, so frame n is seen[n - 1]. The drag covers 40 px
    // in 4 frames, 10 px each: frame 3 is at 100 + 10 * 1 = 110 and frame 6 reaches 140. The
    // finger lifts one frame after arriving.
    for (int frame = 3; frame <= 6; ++frame) {
        EXPECT_EQ(seen[frame - 1].phase, TouchPhase::Moved) << frame;
        EXPECT_EQ(seen[frame - 1].position, Vector2(100 + 10 * (frame - 2), 100)) << frame;
    }
    EXPECT_EQ(seen[6].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[7].touches, 0);
    EXPECT_TRUE(seen[2].space);
    EXPECT_FALSE(seen[3].space);
    EXPECT_TRUE(finished);
}

TEST(Scripted, SecondsFollowTheManualClockSoReplaysAreIdentical) {
    // 60 frames a second: 0.05 s lands in frame 3, 0.1 s in frame 6, 0.2 s in frame 12.
    const std::string text = R"({"timing": "seconds", "events": [
          {"at": 0.1, "touch": "tap", "position": [5, 6]},
          {"at": 0.05, "touch": "down", "position": [1, 2], "finger": 3},
          {"at": 0.2, "touch": "up", "position": [1, 2], "finger": 3}]})";
    // The script lists its events out of time order, with 0.1 before 0.05, and they still play by
    // time. Finger 3 is held from frame 3 to frame 12, so the tap in frame 6 raises the count to
    // two.
    const std::vector<Seen> first = Replay(text, 14);
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[1].touches, 0);
    EXPECT_EQ(first[2].touches, 1);
    EXPECT_EQ(first[2].position, Vector2(1, 2));
    EXPECT_EQ(first[5].touches, 2);
    EXPECT_EQ(first[6].touches, 2) << "the tap ends a frame after it began";
    EXPECT_EQ(first[7].touches, 1);
    EXPECT_EQ(first[11].phase, TouchPhase::Ended);
    EXPECT_EQ(first[12].touches, 0);
    // Positions are compared exactly, so a replay that depended on real elapsed time could differ
    // here.
    EXPECT_EQ(Replay(text, 14), first);
}

struct BadScript {
    std::string text;
    std::string error;
};

// Builds a valid script of count identical key events, with a comma before each one except the
// first. A count of 0 gives an empty array.
std::string Events(std::size_t count) {
    std::string text = R"({"events": [)";
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"at":1,"key":"Space"})";
    return text + "]}";
}

class ScriptRefused : public ::testing::TestWithParam<BadScript> {};

// The one error a script gives, or "" when it is read.
std::string Refusal(const std::function<std::unique_ptr<ScriptedInput>()>& read) {
    // Only AssetError is turned into text. Another kind of exception passes through and fails the
    // test, and a null result without an error gets a text of its own so that it can't pass for
    // success.
    try {
        return read() ? "" : "no script and no error";
    } catch (const AssetError& e) {
        return e.what();
    }
}

TEST_P(ScriptRefused, WithTheFileAndThePlace) {
    EXPECT_EQ(Refusal([this] { return ScriptedInput::Parse(GetParam().text, "round.json"); }),
              GetParam().error);
}

// Messages are compared whole. They name the file, then either line and column for bad syntax or
// the path of the value, such as /events/0/at. 1e39 fits a double but not a float, so it is
// refused as a position, while 1e400 doesn't even fit a double and fails in the parser. 4294967296
// is 2^32, which would turn into finger 0 if cut to 32 bits. In the nesting case the object is
// level 1 and starts with 11 characters, so the 256th bracket opens level 257 at column 11 + 256 =
// 267.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRefused,
    ::testing::Values(
        BadScript{"{\"events\": [\n  {\"at\": 1,, }]}",
                  "round.json:2:12: not valid JSON: syntax error while parsing object key - unexpected ','; "
                  "expected string literal"},
        BadScript{R"({"events": 3})", "round.json: /events: expected an array of events, got 3"},
        BadScript{R"({"events": [{"at": 1, "touch": "tap"}]})",
                  "round.json: /events/0/position: expected a value"},
        BadScript{R"({"events": [{"at": "soon", "key": "Space"}]})",
                  "round.json: /events/0/at: expected a number, got \"soon\""},
        BadScript{R"({"events": [{"at": 1, "touch": "pinch", "position": [0, 0]}]})",
                  "round.json: /events/0/touch: expected down, move, up, cancel, tap or drag, got \"pinch\""},
        BadScript{
            R"({"events": [{"at": 1, "key": "Hyper"}]})",
            "round.json: /events/0/key: expected a key name such as \"Space\" or \"Escape\", got \"Hyper\""},
        BadScript{R"({"timing": "beats", "events": []})",
                  "round.json: /timing: expected \"frames\" or \"seconds\", got \"beats\""},
        BadScript{R"({"events": [{"at": 1, "touch": "down", "position": [1]}]})",
                  "round.json: /events/0/position: expected an array of two numbers [x, y] in the range of a "
                  "float, got [1]"},
        BadScript{R"({"events": [{"at": 1, "touch": "down", "position": [1e39, 0]}]})",
                  "round.json: /events/0/position: expected an array of two numbers [x, y] in the range of a "
                  "float, got [1e+39,0]"},
        BadScript{R"({"events": [{"at": 1e400, "key": "Space"}]})",
                  "round.json: not valid JSON: number overflow parsing '1e400'"},
        BadScript{R"({"events": [{"at": 1, "touch": "drag", "from": [0, 0], "to": [1, 1], "duration": 0}]})",
                  "round.json: /events/0/duration: expected a duration above 0, got 0"},
        BadScript{R"({"events": [{"at": 1, "touch": "down", "position": [0, 0], "finger": 4294967296}]})",
                  "round.json: /events/0/finger: expected a finger number from 0 to 31, got 4294967296"},
        BadScript{
            R"({"events": [{"at": 1, "touch": "down", "position": [0, 0], "finger": 18446744073709551615}]})",
            "round.json: /events/0/finger: expected a finger number from 0 to 31, got 18446744073709551615"},
        BadScript{R"({"events": [{"at": 1, "touch": "down", "position": [0, 0], "finger": 32}]})",
                  "round.json: /events/0/finger: expected a finger number from 0 to 31, got 32"},
        BadScript{R"({"events": [{"at": 1, "touch": "down", "position": [0, 0], "finger": -1}]})",
                  "round.json: /events/0/finger: expected a finger number from 0 to 31, got -1"},
        BadScript{R"({"events": )" + std::string(10000, '[') + std::string(10000, ']') + "}",
                  "round.json: not valid JSON: nested deeper than 256 levels at line 1, column 267"},
        BadScript{Events(100'001), "round.json: /events: expected at most 100000 events, got 100001"},
        BadScript{R"({"events": [], "pad": ")" + std::string(4 << 20, ' ') + "\"}",
                  "round.json: larger than the 4 MiB a script may hold"}));

TEST(ScriptLimits, AScriptAtTheLimitsIsRead) {
    // Each event takes about 23 bytes, so 100000 of them need some 2.3 million bytes. That is well
    // under 4 MiB, so the event count is the only limit being tried.
    EXPECT_TRUE(ScriptedInput::Parse(Events(100'000), "round.json"));
    EXPECT_TRUE(ScriptedInput::Parse(
        R"({"events": [{"at": 0, "touch": "down", "position": [0, 0], "finger": 31}]})", "round.json"));
}

TEST(ScriptFile, LoadsFromDiskAndNamesAFileThatIsMissing) {
    const auto path = std::filesystem::temp_directory_path() / "tankmerge_script_test.json";
    {
        // The inner block closes the stream, which flushes the text to disk before the script is
        // loaded.
        std::ofstream out(path);
        out << R"({"events": [{"at": 1, "key": "Return"}]})";
    }
    // The path is read anew on each call, so the same lambda serves for the good, the oversized
    // and the removed file.
    const auto load = [&] { return ScriptedInput::Load(path.string()); };
    EXPECT_EQ(Refusal(load), "");
    // The temporary stream truncates the old file and closes at the end of this statement. The 5
    // MiB of padding alone exceeds the limit.
    std::ofstream(path) << R"({"events": [], "pad": ")" << std::string(5 << 20, ' ') << "\"}";
    EXPECT_EQ(Refusal(load), path.string() + ": larger than the 4 MiB a script may hold");
    std::filesystem::remove(path);
    EXPECT_EQ(Refusal(load), path.string() + ": cannot be read");
}

} // namespace
