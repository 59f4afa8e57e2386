// Kills the saving game (SavingGame.cpp) with SIGKILL at random instants, from its boot to deep
// into its frames, paced and unpaced, and after each kill opens its store as the next run would:
// the file reads without a problem (never torn), it holds one frame's values throughout, nothing
// the flush report said was on disk is lost, and paced, at most the last frame's changes are. The
// next run goes on from what survived. RELIABILITY_KILLS sets the number of kills (default 100),
// RELIABILITY_SEED the seed; a failure prints the seed to replay it.
#include "engine/assets/PreferencesStore.h"
#include "engine/core/Log.h"
#include "game/grid/MSaveLoad.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// A child running the saving game, its output read line by line.
class Victim {
public:
    Victim(const std::filesystem::path& folder, bool paced) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string folderText = folder.string(), mode = paced ? "paced" : "unpaced";
        char* argv[] = {const_cast<char*>(SAVING_GAME), folderText.data(), mode.data(), nullptr};
        if (posix_spawn(&_pid, SAVING_GAME, &actions, nullptr, argv, environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        _out = ::fdopen(fds[0], "r");
    }
    ~Victim() {
        if (_out) std::fclose(_out);
    }
    bool Started() const { return _pid > 0 && _out; }
    // The next line, or false at the end of the output.
    bool Line(std::string& line) {
        char buffer[128];
        if (!std::fgets(buffer, sizeof buffer, _out)) return false;
        line = buffer;
        return true;
    }
    // Kills it and tells how it ended ("killed" when by the kill).
    std::string Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
        return WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                 : "ended by signal " + std::to_string(WTERMSIG(status));
    }

private:
    pid_t _pid = -1;
    std::FILE* _out = nullptr;
};

struct Survivor {
    int frame = 0;
    std::string problem; // empty when the store is whole
};

// The store as the next run finds it.
Survivor OpenStore(const std::filesystem::path& folder) {
    Engine::LogCapture log;
    Engine::PreferencesStore store(folder / "prefs.json");
    Survivor s;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos)
            s.problem = "the store was set aside as " + entry.path().filename().string();
    if (log.Count(Engine::LogType::Error) > 0)
        s.problem = "opening logged: " + log.Messages(Engine::LogType::Error)[0];
    s.frame = store.GetInt("RoundsPlayed");
    const auto grid = Quarvin::Ostrand::AppManagers::MSaveLoad::ParseGridData(store.GetString("gridData"));
    const int gridFrame = grid ? grid->otPriceId : 0;
    if (store.GetInt("WinsAmount") != s.frame || gridFrame != s.frame)
        s.problem = "torn: rounds " + std::to_string(s.frame) + ", wins " +
                    std::to_string(store.GetInt("WinsAmount")) + ", grid counter " +
                    std::to_string(gridFrame);
    return s;
}

TEST(KillTest, EveryKillLeavesAWholeStoreLosingAtMostWhatWasNotOnDisk) {
    const long kills = EnvNumber("RELIABILITY_KILLS", 100);
    const auto seed = static_cast<unsigned>(EnvNumber("RELIABILITY_SEED", 20261229));
    std::mt19937 random(seed);
    std::string pattern = (std::filesystem::temp_directory_path() / "kill-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    int expected = 0, framesMade = 0, unpacedLoss = 0;
    for (long kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(seed) +
                     " (replay: RELIABILITY_SEED=" + std::to_string(seed) + ")");
        const bool paced = kill % 2 == 0;
        // One kill in eight comes during the boot, before a frame is counted.
        const int frames = random() % 8 == 0 ? -1 : static_cast<int>(random() % 40);
        Victim victim(folder, paced);
        ASSERT_TRUE(victim.Started());
        int start = expected, made = expected, onDisk = expected;
        std::string line, bad;
        auto take = [&] { // one line of what it printed: "start N" or "N D"
            if (std::sscanf(line.c_str(), "start %d", &start) == 1) {
                made = onDisk = start;
                if (start != expected) bad = "the run did not start from what the last one left: " + line;
            } else if (std::sscanf(line.c_str(), "%d %d", &made, &onDisk) != 2) {
                bad = "an unreadable line: " + line;
            }
        };
        for (int read = -1; read < frames && victim.Line(line); ++read)
            take();
        const std::string ending = victim.Kill();
        ASSERT_EQ(ending, "killed") << "the game ended by itself before the kill";
        while (victim.Line(line)) // what it printed before it died
            take();
        ASSERT_EQ(bad, "");
        const Survivor survivor = OpenStore(folder);
        ASSERT_EQ(survivor.problem, "");
        ASSERT_GE(survivor.frame, onDisk) << "a frame the store reported on disk was lost";
        ASSERT_LE(survivor.frame, made + 1) << "the store holds a frame that was never made";
        if (paced) {
            ASSERT_GE(survivor.frame, made) << "more than the last frame's changes were lost";
        } else {
            unpacedLoss = std::max(unpacedLoss, made - survivor.frame);
        }
        framesMade += std::max(0, made - expected);
        expected = survivor.frame;
    }
    std::printf("%ld kills, %d frames made, the last frame on disk %d, at most %d frames lost unpaced\n",
                kills, framesMade, expected, unpacedLoss);
    EXPECT_GT(expected, 0) << "no kill ever came after a frame was saved";
    std::filesystem::remove_all(folder);
}

} // namespace
