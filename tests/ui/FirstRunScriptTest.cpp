// A first run of the game program, headless, on a fresh data folder, played by the recorded
// session of the tutorial: the lone start tank loses level 1, a bought mortar wins it, a bought
// cannon merged onto the start tank wins level 2, and level 3's game screen offers every button.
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

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tankmerge_first_run_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game on the recorded tutorial session for `frames` frames, on the seed it was
    // recorded with.
    int Play(int frames, const fs::path& shot) {
        const std::string command = std::string(TANKMERGE_EXE) + " --headless --seed 1 --frames " +
                                    std::to_string(frames) + " --data-dir " + (dir / "data").string() +
                                    " --input-script " + TUTORIAL_SCRIPT + " --screenshot " + shot.string() +
                                    " >/dev/null 2>" + (dir / "stderr.txt").string();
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

TEST_F(FirstRun, TheTutorialLeadsFromALostFightThroughABuyAndAMergeToLevelThree) {
    const fs::path last = dir / "last.png";
    ASSERT_EQ(Play(4000, last), 0) << Errors();

    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved.at("Titorial"), 3) << "the tutorial is over";
    EXPECT_EQ(saved.at("Level"), 2) << "level 3, counted from 0";
    EXPECT_EQ(saved.at("WinsAmount"), 2);
    EXPECT_EQ(saved.at("LosesAmount"), 1);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"1 start", "1 fail", "1 start", "1 complete",
                                                        "2 start", "2 complete"}))
        << "level 3 waits for Fight";

    // Level 3's game screen after the tutorial: the red Fight button between both buy cards.
    Engine::Texture2D image;
    std::string error;
    ASSERT_TRUE(image.LoadImage(last.string(), error)) << error;
    const Engine::Color fight =
        TestSupport::Mean(image, 182, 28, 210, 42); // below the label, left of the finger
    EXPECT_GT(fight.r, 0.7f);
    EXPECT_LT(fight.g, 0.45f) << "the red Fight button";
    for (const int x : {145, 508}) { // beside each card's price
        const Engine::Color card = TestSupport::Mean(image, x, 30, x + 14, 40);
        EXPECT_LT(card.r + card.g + card.b, 1.2f) << "a dark slate buy card at x " << x;
        EXPECT_GE(card.b, card.r) << "slate, not the sand around it, at x " << x;
    }
}

} // namespace
