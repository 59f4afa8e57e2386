/*
 * Checks two analytics clients: one that appends JSON lines to a file and one that keeps events in
 * memory. The file tests share a fixture that gives each test its own temporary folder and parses
 * the log back, so they compare event fields rather than raw text. The last test goes through the
 * process-wide Analytics entry point instead.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using Engine::ProgressionStatus;

class EventLog : public ::testing::Test {
protected:
    // The random suffix keeps concurrent or repeated runs out of each other's folders. The folder
    // is only named here; a test that needs it beforehand creates it.
    EventLog()
        : folder(fs::temp_directory_path() /
                 ("tankmerge-analytics-" + std::to_string(std::random_device{}()))) {}
    ~EventLog() override { fs::remove_all(folder); }
    // A line that is not valid JSON makes parse throw, which fails the calling test.
    std::vector<nlohmann::json> Lines(const fs::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    fs::path folder;
};

TEST_F(EventLog, WritesOneJsonLinePerEventIntoTheDataFolder) {
    Engine::FileAnalytics analytics(folder / "data");
    analytics.Initialize();
    analytics.Progression(ProgressionStatus::Start, "1");
    analytics.Progression(ProgressionStatus::Complete, "1");
    analytics.Progression(ProgressionStatus::Fail, "2 \"quoted\"");
    // Read while the client is still alive, so events must reach the file without waiting for its
    // destructor.
    const auto lines = Lines(analytics.LogPath());
    // Initialize writes the first line and each Progression one more. An assertion that stops the
    // test, because the indexing below needs all four.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(analytics.LogPath(), folder / "data" / "analytics-events.jsonl");
    EXPECT_EQ(lines[0]["event"], "start-up");
    EXPECT_EQ(lines[1]["status"], "start");
    EXPECT_EQ(lines[2]["status"], "complete");
    EXPECT_EQ(lines[3]["status"], "fail");
    EXPECT_EQ(lines[3]["progression"], "2 \"quoted\"");
    EXPECT_EQ(lines[3]["time"].get<std::string>().size(), 20u) << "UTC, to the second: 2025-01-31T12:00:00Z";
}

TEST_F(EventLog, UnwritableLogIsReportedOnceAndPlayGoesOn) {
    fs::create_directories(folder);
    // A regular file takes the folder's path, so no log can be created beneath it. Both the
    // start-up event and the progression hit this, yet one error is expected.
    std::ofstream(folder / "blocker") << "a file where the folder should be";
    Engine::LogCapture log;
    Engine::FileAnalytics analytics(folder / "blocker");
    analytics.Initialize();
    analytics.Progression(ProgressionStatus::Start, "1");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "cannot write the analytics event log"), 1);
}

TEST(RecordingAnalytics, IsTheDefaultClientAndKeepsEventsInOrder) {
    Engine::Analytics::Install(nullptr);
    Engine::Analytics::Client().Initialize();
    Engine::Analytics::Client().Progression(ProgressionStatus::Fail, "3");
    // The cast to a reference throws std::bad_cast if the default client is of another type.
    const auto& events = dynamic_cast<Engine::RecordingAnalytics&>(Engine::Analytics::Client()).Events();
    EXPECT_EQ(events,
              (std::vector<Engine::AnalyticsEvent>{{"start-up", "", ""}, {"progression", "fail", "3"}}));
}

} // namespace
