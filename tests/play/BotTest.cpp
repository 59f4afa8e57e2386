// The bot plays the game from a fresh data folder: through the tutorial and the ten levels, by
// touch only, and must win them all within 40 rounds; it prints the rounds and the strongest tank
// of each level. BOT_LONG_RUN=1 adds ten minutes of play on the manual clock (36,000 frames) that
// compares the peak resident memory after the first minute with the one at the end and counts the
// heap allocations of each frame by phase.
#include "engine/ui/CountingAllocator.h"

#include "app/AppManagers/MData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "play/Bot.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int LevelCount = 10;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}
constexpr int RoundBound = 40;

class BotPlay : public ::testing::Test {
protected:
    BotPlay() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bot-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::Screen::SetResolution(540, 960);
        Engine::Debug::LogEnabled(false);
    }
    ~BotPlay() override {
        Engine::Debug::LogEnabled(true);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

// One line a level: its rounds, how many were lost, and the strongest tank of the winning round.
void PrintLevels(const std::vector<Play::RoundRecord>& rounds) {
    std::map<int, std::vector<Play::RoundRecord>> byLevel;
    for (const Play::RoundRecord& round : rounds)
        byLevel[round.level].push_back(round);
    for (const auto& [level, played] : byLevel) {
        int lost = 0, peak = 0, tanks = 0;
        for (const Play::RoundRecord& round : played) {
            lost += !round.won;
            if (round.won) peak = round.peakTank, tanks = round.tanks;
        }
        std::printf("bot: level %2d: %d round(s), %d lost; winning grid: %2d tanks, strongest level %d\n",
                    level + 1, static_cast<int>(played.size()), lost, tanks, peak);
    }
}

TEST_F(BotPlay, WinsTheTenLevelsFromAFreshStartWithinFortyRounds) {
    std::string error;
    Reliability::GameSession session(folder / "data", error);
    ASSERT_EQ(error, "");
    // The game's chance (chests, the enemies' first shots) replays from the seed.
    const auto seed = static_cast<std::uint32_t>(EnvNumber("BOT_SEED", 20270105));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (replay: BOT_SEED=" + std::to_string(seed) + ")");
    Engine::Random::InitState(seed);
    Play::Bot bot(session);
    Engine::LogCapture log;
    // A generous cap on play, so that a bot that cannot win stops: an hour of game time.
    while (session.data()->Level.Value() < LevelCount && bot.frames() < 60L * 3600) {
        bot.Frame();
        for (const Engine::LogEntry& entry : log.Entries())
            ASSERT_TRUE(entry.type != Engine::LogType::Exception && entry.type != Engine::LogType::Error)
                << "frame " << bot.frames() << ": " << entry.message;
        log.Clear();
    }
    const std::vector<Play::RoundRecord>& rounds = bot.rounds();
    PrintLevels(rounds);
    std::printf("bot: %zu rounds, %ld frames (%.0f s of play)\n", rounds.size(), bot.frames(),
                static_cast<double>(bot.frames()) / 60);
    ASSERT_EQ(session.data()->Level.Value(), LevelCount) << "the bot did not win the ten levels";
    EXPECT_LE(static_cast<int>(rounds.size()), RoundBound);
    EXPECT_EQ(session.data()->Titorial.Value(), 3) << "the tutorial is over";
    ASSERT_FALSE(rounds.empty());
    EXPECT_FALSE(rounds.front().won) << "the first round, one starting tank against level 1, is lost";
    for (const Play::RoundRecord& round : rounds) {
        if (round.level == 0 && round.won) {
            EXPECT_LT(round.tutorialStep, 3) << "level 1 is won inside the tutorial";
        }
    }
    EXPECT_GE(rounds.back().peakTank, 5) << "level 10 is won with a tank of level 5 or more";
}

// The process's peak resident memory so far, in kB, as the kernel counts it.
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

const char* PhaseName(Play::Phase phase) {
    switch (phase) {
    case Play::Phase::Merge:
        return "merge";
    case Play::Phase::Battle:
        return "battle";
    case Play::Phase::EndScreen:
        return "end screen";
    }
    return "?";
}

// Heap allocations of the game's frames of one kind, a count a frame.
struct FrameTally {
    FrameTally() { counts.reserve(36'000); } // the tally itself allocates nothing while counting
    std::vector<long long> counts;
    long Allocating() const {
        return static_cast<long>(
            std::count_if(counts.begin(), counts.end(), [](long long n) { return n > 0; }));
    }
    long long Median() {
        if (counts.empty()) return 0;
        std::nth_element(counts.begin(), counts.begin() + static_cast<long>(counts.size() / 2), counts.end());
        return counts[counts.size() / 2];
    }
    double Mean() const {
        long long sum = 0;
        for (long long n : counts)
            sum += n;
        return counts.empty() ? 0 : static_cast<double>(sum) / static_cast<double>(counts.size());
    }
};

TEST_F(BotPlay, TenMinutesOfPlayKeepTheirMemoryAndAllocateNothingInQuietFrames) {
    if (EnvNumber("BOT_LONG_RUN", 0) == 0) GTEST_SKIP() << "the long run plays with BOT_LONG_RUN=1";
    constexpr long Minute = 60L * 60;
    constexpr long Frames = 10 * Minute;
    std::string error;
    Reliability::GameSession session(folder / "data", error);
    ASSERT_EQ(error, "");
    Engine::Random::InitState(static_cast<std::uint32_t>(EnvNumber("BOT_SEED", 20270105)));
    Play::Bot bot(session);
    long peakAfterMinute = 0;
    std::map<std::string, FrameTally> tallies; // after the first minute, by what the frame was for
    while (bot.frames() < Frames) {
        bot.Act();
        const long long before = TestSupport::Allocations();
        session.Step();
        const long long made = TestSupport::Allocations() - before;
        if (bot.frames() == Minute) peakAfterMinute = PeakResidentKb();
        if (bot.frames() % Minute == 0)
            std::printf("bot long run: minute %2ld, peak resident memory %ld kB, %zu rounds\n",
                        bot.frames() / Minute, PeakResidentKb(), bot.rounds().size());
        if (bot.frames() <= Minute) continue;
        // A frame the bot touched, or the first of a round or an end screen, is not quiet.
        FrameTally& tally = tallies[bot.touched() ? "touched" : PhaseName(bot.phase())];
        tally.counts.push_back(made);
    }
    const long peakAtEnd = PeakResidentKb();
    std::printf("bot long run: %ld frames, %zu rounds, level index %d; peak resident memory %ld kB after "
                "the first minute, %ld kB at the end (%+.1f %%)\n",
                bot.frames(), bot.rounds().size(), session.data()->Level.Value(), peakAfterMinute, peakAtEnd,
                100.0 * static_cast<double>(peakAtEnd - peakAfterMinute) /
                    static_cast<double>(peakAfterMinute));
    for (auto& [kind, tally] : tallies)
        std::printf(
            "bot long run: %-10s frames %6zu, %6ld with allocations; allocations a frame: median %lld, "
            "mean %.2f\n",
            kind.c_str(), tally.counts.size(), tally.Allocating(), tally.Median(), tally.Mean());
    EXPECT_LE(static_cast<double>(peakAtEnd), 1.05 * static_cast<double>(peakAfterMinute));
    // Between the bot's touches, the merge phase only waits: nothing there needs new memory.
    EXPECT_EQ(tallies["merge"].Allocating(), 0) << "quiet merge-phase frames that allocated";
}

} // namespace
