// The game program end to end: its exit codes, its error lines and the files it writes.
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// What one finished run leaves to check: the decoded exit code, or -1 when the shell did not exit
// normally, and the whole text of the error output.
struct Outcome {
    int exitCode;
    std::string errors;
};

// Runs the game with `args`, its saved data and its error output in `dir`.
Outcome Tankmerge(const fs::path& dir, const std::string& args, const std::string& environment = "") {
    // The shell opens this file before the game starts, so `dir` has to exist already; SetUp
    // creates it.
    const fs::path err = dir / "stderr.txt";
    // `environment` stands before the program's path, so a text such as `NAME=value` becomes a
    // shell assignment that holds for this one command. The paths go in unquoted, so the shell
    // would split one that contains a space. The data folder has the same name for each call with
    // the same `dir`, which lets a second run in one test find what the first run saved.
    const std::string command = environment + " " TANKMERGE_EXE " --data-dir " + (dir / "data").string() +
                                " " + args + " >/dev/null 2>" + err.string();
    // std::system returns a wait status, not the exit code itself, so it has to be taken apart
    // with the WIFEXITED and WEXITSTATUS macros below.
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    fs::remove(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs tests side by side: each process gets its own folder.
        dir = fs::temp_directory_path() / ("tankmerge_program_" + std::to_string(getpid()));
        // A process id can come round again, so a folder left by an earlier process that was cut
        // short is cleared before use.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(Program, HeadlessRunWritesTheLastFrameAndEveryKthFrame) {
    const fs::path shot = dir / "out.png", every = dir / "every";
    // Five frames with a picture at each second one give frames 2 and 4 in `every`, numbered with
    // six digits. Frame 5 is the last one and goes to `shot` alone, which is why
    // `frame_000005.png` must be absent. The test does not create `every`, so the program has to.
    const Outcome run = Tankmerge(dir, "--headless --frames 5 --screenshot " + shot.string() +
                                           " --screenshot-every 2 " + every.string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Engine::Texture2D image;
    std::string error;
    ASSERT_TRUE(image.LoadImage(shot.string(), error)) << error;
    EXPECT_EQ(image.width(), 540);
    EXPECT_EQ(image.height(), 960);
    // The mean is taken over the full 540 by 960 picture, so an all-black frame would give 0 and
    // fail.
    EXPECT_GT(TestSupport::Brightness(TestSupport::Mean(image, 0, 0, 540, 960)), 0.2f) << "not a blank frame";
    EXPECT_TRUE(fs::exists(every / "frame_000002.png"));
    EXPECT_TRUE(fs::exists(every / "frame_000004.png"));
    EXPECT_FALSE(fs::exists(every / "frame_000005.png"));
}

TEST_F(Program, AScriptIsReplayedAndABrokenOneIsRefusedWithItsPlace) {
    const fs::path good = dir / "good.json", bad = dir / "bad.json";
    std::ofstream(good)
        << R"({"events": [{"at": 2, "touch": "tap", "position": [270, 480]}, {"at": 3, "key": "Escape"}]})";
    // The comma after `2` is left out on the second line of the file. Counting from 1, the string
    // `"key"` takes columns 12 to 16 of that line, so the expected place 2:16 is the closing quote
    // of the token that should not be there.
    std::ofstream(bad) << "{\"events\": [\n  {\"at\": 2 \"key\": \"Space\"}]}";
    EXPECT_EQ(Tankmerge(dir, "--headless --frames 4 --input-script " + good.string()).exitCode, 0);
    const Outcome run = Tankmerge(dir, "--headless --frames 4 --input-script " + bad.string());
    EXPECT_EQ(run.exitCode, 1);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a "starts with" check that leaves the rest of the parser's wording open.
    EXPECT_EQ(run.errors.rfind("tankmerge: " + bad.string() + ":2:16: not valid JSON", 0), 0u) << run.errors;
    // Exactly one newline means that the error is one complete line, with no second message after
    // it.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

// The colour above the middle of a screenshot, of a band near its bottom (the ground before the
// grid, above the game screen's strip and stats panel) and near its top (the top panel).
struct Shot {
    Engine::Color middle, ground, top;
};
// Rows count from the bottom of the picture, so the ground band at 172 to 190 is low on the screen
// and the panel band at 900 to 950 is near its top. The boxes assume a picture of 540 by 960. A
// load failure is recorded with EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value.
Shot Read(const fs::path& file) {
    Engine::Texture2D image;
    std::string error;
    EXPECT_TRUE(image.LoadImage(file.string(), error)) << error;
    return {TestSupport::Mean(image, 230, 560, 310, 640), TestSupport::Mean(image, 200, 172, 340, 190),
            TestSupport::Mean(image, 200, 900, 340, 950)};
}
// Green has to lead both other channels by more than 0.1, so grey, white and the blue of the panel
// do not count as ground.
bool Greenish(const Engine::Color& c) {
    return c.g > c.r + 0.1f && c.g > c.b + 0.1f;
}

TEST_F(Program, StartsAtTheLoaderThenPlaysTheFirstLevelUnderTheTopPanel) {
    // Three frames are few enough to catch the loader still on screen; the second run, of 150
    // frames, gets past it into the level. Both runs use the same data folder.
    ASSERT_EQ(Tankmerge(dir, "--headless --frames 3 --screenshot " + (dir / "loader.png").string()).exitCode,
              0);
    EXPECT_TRUE(TestSupport::Near(Read(dir / "loader.png").middle, {0.31f, 0.64f, 0.88f, 1}))
        << "the loader's background";
    const Outcome run =
        Tankmerge(dir, "--headless --frames 150 --screenshot " + (dir / "level.png").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Shot level = Read(dir / "level.png");
    EXPECT_TRUE(Greenish(level.ground)) << "the level's ground";
    EXPECT_GT(level.top.b, level.top.r + 0.2f) << "the top panel";
}

// The studio logger keeps the level's error; the player still gets the game's interface.
TEST_F(Program, ABrokenFirstLevelLeavesTheGameRunning) {
    const fs::path assets = dir / "assets";
    // The assets are copied so that the damage is done to the copy and the other tests keep
    // reading intact content.
    fs::copy(TANKMERGE_ASSETS, assets, fs::copy_options::recursive);
    // Opening the stream empties the existing file, so the level becomes a JSON text that stops
    // inside its array.
    std::ofstream(assets / "Levels" / "Level_1.json") << "{\"objects\": [";
    const Outcome run = Tankmerge(dir, "--headless --frames 150 --assets " + assets.string() +
                                           " --screenshot " + (dir / "shot.png").string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Shot shot = Read(dir / "shot.png");
    // The two checks belong together: ground that is not green shows that the level did not load,
    // and the blue panel shows that the interface was drawn all the same.
    EXPECT_FALSE(Greenish(shot.ground)) << "no level";
    EXPECT_GT(shot.top.b, shot.top.r + 0.2f) << "the top panel";
}

TEST_F(Program, MissingContentIsOneErrorLineAndExitCodeOne) {
    // `dir` exists but holds no content, so the run fails on the missing settings file and not on
    // a missing folder.
    const Outcome run = Tankmerge(dir, "--headless --frames 1 --assets " + dir.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.rfind("tankmerge: ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("ProjectSettings.json"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST_F(Program, NoDisplayIsOneErrorLineAndExitCodeOne) {
    // Leaving out `--headless` makes the program ask for a display, and SDL takes its video driver
    // from this variable, so an unknown name makes that fail even on a machine that has a screen.
    const Outcome run = Tankmerge(dir, "--frames 1", "SDL_VIDEODRIVER=no-such-driver");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.rfind("tankmerge: no display: ", 0), 0u) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST_F(Program, SavedDataGoesToTheDataFolderAndACorruptStoreIsSetAside) {
    // An output file stream does not create folders, so the data folder has to be there before the
    // torn store is written.
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << "{ torn";
    const Outcome run = Tankmerge(dir, "--headless --frames 2");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("prefs.json"), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.json.corrupt-1"));
}

TEST_F(Program, OverLongNamesAreOneErrorLineAndExitCodeOne) {
    // A name of 300 characters is over the 255 byte limit that common Linux file systems set for
    // one path component, so the system itself refuses it.
    const std::string longName = (dir / std::string(300, 'x')).string();
    struct Case {
        std::string args;
        std::string error;
    };
    for (const Case& c :
         {Case{"--assets " + longName, "File name too long"},
          Case{"--screenshot " + longName + ".png",
               longName + ".png: cannot write the screenshot there: File name too long"},
          Case{"--screenshot " + (dir / "missing" / "shot.png").string(), "No such file or directory"}}) {
        const Outcome run = Tankmerge(dir, "--headless --frames 1 " + c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args;
        EXPECT_EQ(run.errors.rfind("tankmerge: ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

// The signal is sent before the game has started and held blocked until the game says it can take
// it, so the run stops on it at a known point: before its first frame.
TEST_F(Program, AHeadlessRunStopsCleanlyOnSigintAndSigterm) {
    for (const int signal : {SIGINT, SIGTERM}) {
        sigset_t blocked, previous;
        sigemptyset(&blocked);
        sigaddset(&blocked, signal);
        // The signal mask is inherited through fork and kept through exec, so a signal sent at any
        // moment after the fork stays pending in the child until the game unblocks it. Without the
        // block, an early signal would end the child by its default action.
        pthread_sigmask(SIG_BLOCK, &blocked, &previous);
        const fs::path out = dir / "stdout.txt", data = dir / "data";
        const pid_t child = fork();
        if (child == 0) {
            freopen(out.c_str(), "w", stdout);
            execl(TANKMERGE_EXE, TANKMERGE_EXE, "--headless", "--frames", "100000000", "--data-dir",
                  data.c_str(), nullptr);
            // Reached only if execl fails. `_exit` leaves at once, without running the exit
            // handlers and stream flushes that the child copied from the test process.
            _exit(127);
        }
        // The parent's own mask is put back before the first ASSERT, which may leave the test
        // early.
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        // This has to come before `kill`: a failed fork gives -1, and `kill` with -1 signals every
        // process that the user may signal.
        ASSERT_GT(child, 0);
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << WTERMSIG(status);
        // The shell's convention for a stop by signal: 130 for SIGINT (2) and 143 for SIGTERM
        // (15).
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        EXPECT_NE(
            text.str().find("tankmerge: stopped by signal " + std::to_string(signal) + " after 0 frames"),
            std::string::npos)
            << text.str();
        EXPECT_TRUE(fs::is_directory(data)) << "the store was opened, and closed on the way out";
    }
}

// A machine rated between the game's Medium and High thresholds starts at High and keeps it; one
// that is not rated starts at Low.
TEST_F(Program, TheFirstRunsQualityComesFromTheDeviceRatingAndIsKept) {
    // The key with its quotes and colon is 18 characters long, so `at + 18` is the first character
    // of the value. One character is taken, which is enough for a single-digit quality level, and
    // a store without the key gives "none".
    auto stored = [this] {
        std::stringstream text;
        text << std::ifstream(dir / "data" / "prefs.json").rdbuf();
        const std::string prefs = text.str();
        const std::size_t at = prefs.find("\"qualitySettings\":");
        return at == std::string::npos ? std::string("none") : prefs.substr(at + 18, 1);
    };
    ASSERT_EQ(Tankmerge(dir, "--headless --frames 3 --device-rating 250").exitCode, 0);
    EXPECT_EQ(stored(), "2");
    // The low rating of 50 meets a store that already holds 2, so an unchanged 2 shows that the
    // saved choice wins over the new rating.
    ASSERT_EQ(Tankmerge(dir, "--headless --frames 3 --device-rating 50").exitCode, 0);
    EXPECT_EQ(stored(), "2") << "chosen once per device";
    // Removing the store makes the next run a first run again, this time with no rating given.
    fs::remove_all(dir / "data");
    ASSERT_EQ(Tankmerge(dir, "--headless --frames 3").exitCode, 0);
    EXPECT_EQ(stored(), "0");
}

TEST_F(Program, WrongArgumentsGiveTheUsageAndExitCodeTwo) {
    // The option's value is not a number, so the run ends in the argument check; its code 2
    // differs from the 1 that failures at run time give.
    const Outcome run = Tankmerge(dir, "--screenshot-every x");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("usage: tankmerge"), std::string::npos);
}

} // namespace
