// Recorded sessions of the tutorial's rounds replayed by the game program itself: on one seed two
// runs save the same bytes and draw the same frames, while another seed plays differently.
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

struct Session {
    const char* name;
    const char* script; // under tests/app/replay/
    const char* store;  // the saved data the session starts from; empty: a fresh data folder
    long long frames, every;
    std::vector<std::string> saved; // texts the final store holds once the script has played
};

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

// What a run leaves: its saved data, its event log and every screenshot, by file name.
struct Outcome {
    int exitCode = -1;
    std::string errors, prefs, events;
    std::map<std::string, std::string> shots;
};

class Replay : public ::testing::TestWithParam<Session> {
protected:
    void SetUp() override {
        // ctest runs tests side by side: each process gets its own folder.
        dir = fs::temp_directory_path() / ("tankmerge_replay_" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The session played from its starting store with `seed`, in a folder of its own named `run`.
    Outcome Play(const std::string& run, unsigned seed) const {
        const Session& s = GetParam();
        const fs::path root = dir / run, data = root / "data", shots = root / "shots";
        fs::create_directories(data);
        if (*s.store) std::ofstream(data / "prefs.json") << s.store;
        const std::string command =
            std::string(TANKMERGE_EXE) + " --headless --seed " + std::to_string(seed) + " --frames " +
            std::to_string(s.frames) + " --screenshot-every " + std::to_string(s.every) + " " +
            shots.string() + " --input-script " + (fs::path(REPLAY_SCRIPTS) / s.script).string() +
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

TEST_P(Replay, OneSeedReplaysByteForByteAndAnotherPlaysDifferently) {
    const Session& s = GetParam();
    // Side by side, so that the two replays also see different thread timings.
    auto first = std::async(std::launch::async, [&] { return Play("first", 1); });
    auto second = std::async(std::launch::async, [&] { return Play("second", 1); });
    auto other = std::async(std::launch::async, [&] { return Play("other", 2); });
    const Outcome a = first.get(), b = second.get(), c = other.get();
    for (const Outcome* r : {&a, &b, &c})
        ASSERT_EQ(r->exitCode, 0) << r->errors;

    for (const std::string& text : s.saved)
        EXPECT_NE(a.prefs.find(text), std::string::npos)
            << "the script no longer plays its rounds: " << a.prefs;
    EXPECT_EQ(a.prefs, b.prefs);
    EXPECT_EQ(a.events, b.events);
    ASSERT_EQ(a.shots.size(), static_cast<std::size_t>(s.frames / s.every));
    ASSERT_EQ(b.shots.size(), a.shots.size());
    for (const auto& [name, bytes] : a.shots)
        EXPECT_TRUE(b.shots.at(name) == bytes) << name << " differs between the two replays";
    EXPECT_NE(a.shots, c.shots) << "the seed does not reach the game";
}

INSTANTIATE_TEST_SUITE_P(
    TutorialRounds, Replay,
    ::testing::Values(
        // A first start: the tutorial offers only Fight; the round is won and level 2 comes up.
        Session{"FirstFight",
                "FirstFight.json",
                "",
                1500,
                250,
                {"\"IsConditionCompleted\":1", "\"Level\":1", "\"WinsAmount\":1"}},
        // Buy a mortar and fight, then buy a cannon, merge it into the starting one and fight: the
        // tutorial is finished with a level 2 cannon on the starting cell.
        Session{"BuyAndMerge",
                "BuyAndMerge.json",
                R"({"Titorial":1})",
                3000,
                250,
                {"\"Titorial\":3", "\"WinsAmount\":2", R"({\"id\":4,\"lvl\":2,\"type\":0})"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
