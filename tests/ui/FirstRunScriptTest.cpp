// A first run of the game program, headless, on a fresh data folder, played by a script of taps:
// the tutorial's first step offers only Fight, the round with the start tank is won, the end
// screen's continue leads to level 2, whose game screen offers Fight again, and the saved data says so.
#include "engine/render/Picture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Touch points of the 540 x 960 screen, from its bottom-left corner.
constexpr const char* FightButton = "[270, 62]";
constexpr const char* ContinueButton = "[270, 330]";

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tankmerge_first_run_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes the taps (frame, point) as a script and runs the game on it for `frames` frames.
    int Play(const std::vector<std::pair<int, const char*>>& taps, int frames, const fs::path& shot) {
        std::string events;
        for (const auto& [at, where] : taps)
            events += (events.empty() ? "" : ",") + std::string(R"({"at":)") + std::to_string(at) +
                      R"(,"touch":"tap","position":)" + where + "}";
        std::ofstream(dir / "script.json") << R"({"timing":"frames","events":[)" << events << "]}";
        const std::string command = std::string(TANKMERGE_EXE) + " --headless --frames " +
                                    std::to_string(frames) + " --data-dir " + (dir / "data").string() +
                                    " --input-script " + (dir / "script.json").string() + " --screenshot " +
                                    shot.string() + " >/dev/null 2>" + (dir / "stderr.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Saved() const { return nlohmann::json::parse(std::ifstream(dir / "data" / "prefs.json")); }
    // "<level> <status>" of each level event the run wrote.
    std::vector<std::string> Progressions() const {
        std::vector<std::string> out;
        std::ifstream lines(dir / "data" / "analytics-events.jsonl");
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event.value("event", "") == "progression")
                out.push_back(event.at("progression").get<std::string>() + " " +
                              event.at("status").get<std::string>());
        }
        return out;
    }
    std::string Errors() const {
        std::stringstream text;
        text << std::ifstream(dir / "stderr.txt").rdbuf();
        return text.str();
    }

    fs::path dir;
};

TEST_F(FirstRun, TheTutorialsFightIsWonAndContinueLeadsToLevelTwo) {
    // Fight once the game screen is up; continue is tapped a few times around the end screen's
    // arrival (about 1,000 frames after Fight), the first one on it counts and the later ones land
    // on the fading screen or the empty grid.
    const fs::path last = dir / "last.png";
    ASSERT_EQ(
        Play({{200, FightButton}, {1450, ContinueButton}, {1600, ContinueButton}, {1750, ContinueButton}},
             2300, last),
        0)
        << Errors();

    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved.at("Level"), 1) << "level 2, counted from 0";
    EXPECT_EQ(saved.at("WinsAmount"), 1);
    EXPECT_EQ(saved.at("LosesAmount"), 0);
    EXPECT_EQ(saved.at("WinStreak"), 1);
    EXPECT_EQ(saved.at("Titorial"), 0) << "the first step moves on after a lost round only";
    EXPECT_EQ(saved.at("IsConditionCompleted"), 1) << "Fight was pressed in this step";
    EXPECT_GE(saved.at("Money").get<double>(), 15.0 + 20.0)
        << "the start money and level 1's reward at least";
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"1 start", "1 complete"}))
        << "level 2 waits for Fight";

    // Level 2's game screen in the same step: Fight alone, the buy buttons' cards absent.
    Engine::Texture2D image;
    std::string error;
    ASSERT_TRUE(image.LoadImage(last.string(), error)) << error;
    const Engine::Color fight =
        TestSupport::Mean(image, 182, 28, 210, 42); // below the label, left of the finger
    EXPECT_GT(fight.r, 0.7f);
    EXPECT_LT(fight.g, 0.45f) << "the red Fight button";
    for (const int x : {40, 460}) {
        const Engine::Color strip = TestSupport::Mean(image, x, 40, x + 40, 80);
        EXPECT_GT(strip.g, strip.b + 0.1f) << "the green strip, no slate buy card at x " << x;
    }
}

} // namespace
