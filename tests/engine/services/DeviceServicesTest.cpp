/*
 * Checks the haptics, device rating and boot clock services, which are reached through static
 * functions and keep their state for the whole process. Tests therefore install what they need
 * first, and installing null brings the default implementation back.
 */
#include "engine/services/BootClock.h"
#include "engine/services/DeviceRating.h"
#include "engine/services/Haptics.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::RecordingHaptics;

TEST(Haptics, RecordsPulsesWithinTheVibratorsRange) {
    Engine::Haptics::Install(nullptr);
    Engine::Haptics::Vibrate(10, 10);
    Engine::Haptics::Vibrate(-5, 0);
    // Duration is raised to at least 0 and strength is held within 1 to 255. So -5, 0 is recorded
    // as 0, 1, and 300, 900 as 300, 255.
    Engine::Haptics::Vibrate(300, 900);
    auto& device = dynamic_cast<RecordingHaptics&>(Engine::Haptics::Device());
    EXPECT_EQ(device.Pulses(), (std::vector<RecordingHaptics::Pulse>{{10, 10}, {0, 1}, {300, 255}}));
}

TEST(Haptics, InstalledDeviceReceivesThePulsesAndNullRestoresAFreshRecorder) {
    auto mine = std::make_shared<RecordingHaptics>();
    Engine::Haptics::Install(mine);
    Engine::Haptics::Vibrate(40, 120);
    EXPECT_EQ(mine->Pulses().size(), 1u);
    Engine::Haptics::Install(nullptr);
    // The test still owns its recorder, so the new one cannot reuse that address and the
    // comparison is reliable.
    EXPECT_NE(&Engine::Haptics::Device(), mine.get());
    EXPECT_TRUE(dynamic_cast<RecordingHaptics&>(Engine::Haptics::Device()).Pulses().empty());
}

TEST(DeviceRating, IsTheConfiguredScoreNeverNegative) {
    // Holds as long as nothing earlier in the process has set a score, since the value is static.
    EXPECT_EQ(Engine::DeviceRating::AverageScore(), 0) << "not rated until configured";
    Engine::DeviceRating::SetScore(250.5f);
    EXPECT_EQ(Engine::DeviceRating::AverageScore(), 250.5f);
    Engine::DeviceRating::SetScore(-3);
    EXPECT_EQ(Engine::DeviceRating::AverageScore(), 0);
}

TEST(BootClock, SystemClockCountsMillisecondsSinceTheMachineStarted) {
    double uptimeSeconds = 0;
    std::ifstream("/proc/uptime") >> uptimeSeconds;
    const std::int64_t first = Engine::SystemBootClock().ElapsedRealtimeMs();
    const std::int64_t second = Engine::SystemBootClock().ElapsedRealtimeMs();
    EXPECT_LE(first, second);
    // The first number in /proc/uptime is in seconds. The 2000 ms margin covers rounding and the
    // time between the two readings.
    EXPECT_NEAR(static_cast<double>(first), uptimeSeconds * 1000, 2000);
}

TEST(BootClock, InstalledClockAnswersUntilTheSystemOneIsBack) {
    auto manual = std::make_shared<Engine::ManualBootClock>();
    manual->Set(5000);
    Engine::BootTime::Install(manual);
    manual->Advance(250);
    EXPECT_EQ(Engine::BootTime::ElapsedRealtimeMs(), 5250);
    Engine::BootTime::Install(nullptr);
    // The manual clock stopped at 5000 + 250. The system clock passes this check once the machine
    // has been up for longer than 5.25 seconds.
    EXPECT_GT(Engine::BootTime::ElapsedRealtimeMs(), 5250);
}

} // namespace
