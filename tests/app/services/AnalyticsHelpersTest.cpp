// The level progression events: the status, the level number the player sees, and the console line.
#include "app/Analytics/DevToDevHelper.h"
#include "app/Analytics/GameAnalyticsHelper.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the table: `track` is called with `level`, a zero-based index, and must produce
// exactly `sent` and `line`. The player's number is one higher, so index 11 is sent and logged as
// "12".
struct EventCase {
    const char* name;
    std::function<void(int)> track;
    int level;
    Engine::AnalyticsEvent sent;
    std::string line;
};
class ProgressionEvent : public ::testing::TestWithParam<EventCase> {
protected:
    // The installed client and the console switch are global, and the test body leaves both
    // changed. The destructor runs after a failed assertion too, so the next test starts with no
    // client and with logging on.
    ~ProgressionEvent() override {
        Engine::Analytics::Install(nullptr);
        GameAnalyticsHelper::Track::LogToConsole = true;
    }
};
TEST_P(ProgressionEvent, SendsTheLevelNumberAndLogsItsLine) {
    auto client = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Analytics::Install(client);
    // The capture has to exist before the helper is called, because the line is looked for in what
    // it collected.
    Engine::LogCapture log;
    GetParam().track(GetParam().level);
    // The whole list is compared, not just its last entry, so an extra or doubled event fails as
    // well. The log line below is held to the same rule.
    EXPECT_EQ(client->Events(), (std::vector<Engine::AnalyticsEvent>{GetParam().sent}));
    EXPECT_EQ(log.Messages(Engine::LogType::Log), (std::vector<std::string>{GetParam().line}));

    // With the switch off, the same call must still send its event, making two in all, while the
    // log stays at the one line from before. The switch governs the console and not the service.
    GameAnalyticsHelper::Track::LogToConsole = false;
    GetParam().track(GetParam().level);
    EXPECT_EQ(client->Events().size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Log).size(), 1u) << "no line without the console switch";
}
// The last row is the edge of the range: 2147483647 is the largest 32-bit signed value, so adding
// one in that type would overflow. The expected text 2147483648 holds only if the sum is made in a
// wider type.
INSTANTIATE_TEST_SUITE_P(Statuses, ProgressionEvent,
                         ::testing::Values(EventCase{"StartOfTheFirstLevel",
                                                     GameAnalyticsHelper::Track::LevelStart,
                                                     0,
                                                     {"progression", "start", "1"},
                                                     "[GA]: Start -> 1"},
                                           EventCase{"CompletionOfTheFirstLevel",
                                                     GameAnalyticsHelper::Track::LevelCompleted,
                                                     0,
                                                     {"progression", "complete", "1"},
                                                     "[GA]: Complete -> 1"},
                                           EventCase{"FailureOfTheTwelfthLevel",
                                                     GameAnalyticsHelper::Track::LevelFailed,
                                                     11,
                                                     {"progression", "fail", "12"},
                                                     "[GA]: Fail -> 12"},
                                           EventCase{"TheLastIndexThatCanBeSaved",
                                                     GameAnalyticsHelper::Track::LevelCompleted,
                                                     2147483647,
                                                     {"progression", "complete", "2147483648"},
                                                     "[GA]: Complete -> 2147483648"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The recording client is installed and would show an event from this helper, so an empty list
// after the three calls proves that they send nothing.
TEST(SecondAnalyticsService, SendsNothing) {
    auto client = std::make_shared<Engine::RecordingAnalytics>();
    Engine::Analytics::Install(client);
    DevToDevHelper::Track::LevelStart(3);
    DevToDevHelper::Track::PlayerLevel(3);
    DevToDevHelper::Track::LevelFail(3);
    EXPECT_TRUE(client->Events().empty());
    // There is no fixture here to clean up, so the test removes its own client from the global
    // slot.
    Engine::Analytics::Install(nullptr);
}

} // namespace
