// A recorded session of the tutorial's three rounds replayed by the game program itself from a
// fresh data folder: on one seed two runs save the same bytes and draw the same frames, while
// another seed plays differently.
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Json;

// The script's touches were recorded on seed 1. Round one: Fight with the lone starting cannon,
// lost, Try Again. Round two: buy a mortar, Fight, won, Continue. Round three: buy a cannon, drag it
// onto the starting one, Fight, won, Continue, and level 3 comes up.
constexpr const char* Script = "TutorialRounds.json";
constexpr unsigned RecordedSeed = 1, OtherSeed = 2;
// A picture every `ShotEvery` frames: the buy step after the lost round, the second and the
// third round on the road, and the grid of level 3.
constexpr long long Frames = 4000, ShotEvery = 1000;

std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// The event log without its wall-clock stamps, which no replay can repeat.
std::string WithoutTimes(std::string log) {
    const std::string key = ",\"time\":\"";
    for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at))
        log.erase(at, log.find('"', at + key.size()) + 1 - at);
    return log;
}

// What a run leaves: its saved data, its event log and its screenshots, by file name.
struct Outcome {
    int exitCode = -1;
    std::string errors, prefs, events;
    std::map<std::string, std::string> shots;
};

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs tests side by side: each process gets its own folder.
        dir = fs::temp_directory_path() / ("tankmerge_replay_" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The session played from a fresh data folder with `seed`, in a folder of its own named `run`.
    Outcome Play(const std::string& run, unsigned seed) const {
        const fs::path root = dir / run, data = root / "data", shots = root / "shots";
        fs::create_directories(data);
        const std::string command =
            std::string(TANKMERGE_EXE) + " --headless --seed " + std::to_string(seed) + " --frames " +
            std::to_string(Frames) + " --screenshot-every " + std::to_string(ShotEvery) + " " +
            shots.string() + " --input-script " + (fs::path(REPLAY_SCRIPTS) / Script).string() +
            " --data-dir " + data.string() + " >/dev/null 2>" + (root / "stderr.txt").string();
        const int status = std::system(command.c_str());
        Outcome r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.errors = Read(root / "stderr.txt");
        r.prefs = Read(data / "prefs.json");
        r.events = WithoutTimes(Read(data / "analytics-events.jsonl"));
        for (const auto& shot : fs::directory_iterator(shots))
            r.shots[shot.path().filename().string()] = Read(shot.path());
        return r;
    }

    fs::path dir;
};

// The saved store as JSON, with its grid (saved as text of its own) parsed too.
Json Parsed(const std::string& text) {
    std::string error;
    std::optional<Json> json = Engine::Serialization::Parse(text, error);
    if (!json || !json->is_object()) {
        ADD_FAILURE() << "the saved data is not a JSON object (" << error << "): " << text;
        return Json::object();
    }
    if (json->contains("gridData") && (*json)["gridData"].is_string()) {
        std::optional<Json> grid =
            Engine::Serialization::Parse((*json)["gridData"].get<std::string>(), error);
        (*json)["gridData"] = grid ? *grid : Json();
    }
    return *json;
}

TEST_F(Replay, OneSeedReplaysByteForByteAndAnotherPlaysDifferently) {
    // Side by side, so that the two replays also see different thread timings.
    auto first = std::async(std::launch::async, [&] { return Play("first", RecordedSeed); });
    auto second = std::async(std::launch::async, [&] { return Play("second", RecordedSeed); });
    auto other = std::async(std::launch::async, [&] { return Play("other", OtherSeed); });
    const Outcome a = first.get(), b = second.get(), c = other.get();
    for (const Outcome* r : {&a, &b, &c})
        ASSERT_EQ(r->exitCode, 0) << r->errors;

    // The three rounds were played: one lost, two won, the tutorial finished, the third level's
    // grid reached (levels count from 0), and the bought cannon merged into the starting one,
    // which keeps its cell as a level 2 cannon and is the only cannon left.
    const Json saved = Parsed(a.prefs);
    EXPECT_EQ(saved.value("Titorial", -1), 3) << a.prefs;
    EXPECT_EQ(saved.value("LosesAmount", -1), 1) << a.prefs;
    EXPECT_EQ(saved.value("WinsAmount", -1), 2) << a.prefs;
    EXPECT_EQ(saved.value("Level", -1), 2) << a.prefs;
    const Json merged = {{"id", 4}, {"lvl", 2}, {"type", 0}};
    int cannons = 0, mergedCannons = 0;
    if (saved.contains("gridData") && saved["gridData"].is_object())
        for (const Json& cell : saved["gridData"].value("cellData", Json::array())) {
            cannons += cell.value("type", -1) == 0;
            mergedCannons += cell == merged;
        }
    EXPECT_EQ(cannons, 1) << a.prefs;
    EXPECT_EQ(mergedCannons, 1) << a.prefs;

    EXPECT_EQ(a.prefs, b.prefs);
    EXPECT_EQ(a.events, b.events);
    ASSERT_EQ(a.shots.size(), static_cast<std::size_t>(Frames / ShotEvery));
    ASSERT_EQ(b.shots.size(), a.shots.size());
    for (const auto& [name, bytes] : a.shots)
        EXPECT_TRUE(b.shots.at(name) == bytes) << name << " differs between the two replays";
    EXPECT_NE(a.shots, c.shots) << "the seed does not reach the game";
}

} // namespace
