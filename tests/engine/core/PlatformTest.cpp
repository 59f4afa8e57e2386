/*
 * Checks what the platform queries answer, first as the running build and then while another
 * platform is simulated. The simulated platform is state shared by the whole process, so the
 * fixture clears it after each test.
 */
#include "engine/core/Platform.h"

#include <gtest/gtest.h>

namespace {
using Engine::RuntimePlatform;
namespace Platform = Engine::Platform;

class PlatformQuery : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so a simulated device cannot leak into
    // the next test.
    ~PlatformQuery() override { Platform::Simulate(std::nullopt); }
};

// The desktop and headless builds that run these tests are where the game is made: the editor.
TEST_F(PlatformQuery, DesktopBuildCountsAsTheEditor) {
    EXPECT_EQ(Platform::Current(), RuntimePlatform::Editor);
    EXPECT_TRUE(Platform::IsEditor());
    EXPECT_FALSE(Platform::IsAndroid());
    EXPECT_FALSE(Platform::IsIOS());
    EXPECT_TRUE(Platform::IsDebugBuild());
}

struct SimulatedCase {
    RuntimePlatform platform;
    bool editor, android, ios;
    const char* name;
};
// Adds just the parameter interface, since TestWithParam would bring in a second ::testing::Test
// base beside the one from PlatformQuery.
class SimulatedPlatform : public PlatformQuery, public ::testing::WithParamInterface<SimulatedCase> {};
TEST_P(SimulatedPlatform, AnswersAsThatDeviceUntilReset) {
    const SimulatedCase& c = GetParam();
    Platform::Simulate(c.platform);
    EXPECT_EQ(Platform::Current(), c.platform);
    EXPECT_EQ(Platform::IsEditor(), c.editor);
    EXPECT_EQ(Platform::IsAndroid(), c.android);
    EXPECT_EQ(Platform::IsIOS(), c.ios);
    EXPECT_EQ(Platform::Name(c.platform), c.name);
    EXPECT_EQ(Platform::IsDebugBuild(), c.editor) << "only the editor is a debug build";
    // An empty value ends the simulation, and the answers are those of the real build again.
    Platform::Simulate(std::nullopt);
    EXPECT_TRUE(Platform::IsEditor());
}
INSTANTIATE_TEST_SUITE_P(
    Devices, SimulatedPlatform,
    ::testing::Values(SimulatedCase{RuntimePlatform::Android, false, true, false, "Android"},
                      SimulatedCase{RuntimePlatform::IPhonePlayer, false, false, true, "IPhonePlayer"},
                      SimulatedCase{RuntimePlatform::Editor, true, false, false, "Editor"}));

} // namespace
