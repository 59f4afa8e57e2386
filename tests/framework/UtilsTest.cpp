/*
 * Checks the general helpers for number and version text, materials, physics layers, preferences,
 * geometry, strings and time, mostly through tables of inputs and expected results. The helpers
 * are static and most tests need no running engine; only the awaitable time span at the end uses
 * the fixture, since it needs frames to pass. Layer collisions and preferences are state shared by
 * the whole process, so the tests that touch them undo their changes. Two compile-time checks also
 * tie the extension classes of two namespaces together.
 */
#include "FrameworkFixture.h"

#include "engine/assets/PlayerPrefs.h"
#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/physics/Physics.h"
#include "framework/common/IEnumerableExtension.h"
#include "framework/common/TimeSpanExtension.h"
#include "framework/common/Utils.h"
#include "framework/ecs/IEnumerableExtension.h"
#include "framework/ecs/TimeSpanExtension.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

namespace {

using Selvane::Common::Misc::Utils;

struct TextCase {
    float value;
    const char* text;
};
class FormatFloat : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormatFloat, ChoosesTheRowThenRoundsHalvesAwayFromZero) {
    EXPECT_EQ(Utils::FormatFloat(GetParam().value), GetParam().text);
}
// The row is chosen from the unrounded value. 999.6e3 therefore stays in thousands and gives
// "1000k" rather than "1m", and 99.96 takes the one-decimal row of values below 100 and rounds to
// "100". A zero decimal is dropped, as in "12". Halves move away from zero: 0.25 gives "0.3",
// -5.25 gives "-5.3" and 1500 gives "2k". NaN gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Ladder, FormatFloat,
    ::testing::Values(TextCase{99.94f, "99.9"}, TextCase{150, "150"}, TextCase{1500, "2k"},
                      TextCase{2.5e6f, "3m"}, TextCase{999.6e3f, "1000k"}, TextCase{7e9f, "7b"},
                      TextCase{std::nanf(""), ""}, TextCase{0.25f, "0.3"}, TextCase{12, "12"},
                      TextCase{-5.25f, "-5.3"}, TextCase{99.96f, "100"}, TextCase{100.5f, "101"},
                      TextCase{4.2e12f, "4tr"}, TextCase{3e15f, "3qa"}, TextCase{2e18f, "2qu"},
                      TextCase{5e21f, "5sx"}, TextCase{6e24f, "6sp"}, TextCase{2e27f, "2ot"},
                      TextCase{1e30f, "1nn"}, TextCase{8e33f, "8dc"}, TextCase{3e37f, "30ud"}));

TEST(Utils, StringToFloatTakesEitherSeparator) {
    EXPECT_EQ(Utils::StringToFloat("1,5"), 1.5f);
    EXPECT_EQ(Utils::StringToFloat("1.5"), 1.5f);
    EXPECT_EQ(Utils::StringToFloat("  -2 "), -2.0f);
    EXPECT_EQ(Utils::StringToFloat("+0,25"), 0.25f);
    // Parentheses and a trailing minus both mark a negative number.
    EXPECT_EQ(Utils::StringToFloat("(3)"), -3.0f);
    EXPECT_EQ(Utils::StringToFloat("4-"), -4.0f);
    EXPECT_EQ(Utils::StringToFloat("1e3"), 1000.0f);
    // A number too large for a float becomes infinity instead of an error.
    EXPECT_EQ(Utils::StringToFloat("1e60"), std::numeric_limits<float>::infinity());
    // A comma is a decimal separator and never groups thousands, so "1,000.5" has two separators
    // and is refused like "1.5.2". Spaces are accepted around the number but not inside it.
    for (const char* bad : {"", "abc", "1.5.2", "1,000.5", "--1", "1 2"})
        EXPECT_THROW(Utils::StringToFloat(bad), std::invalid_argument) << bad;
}

TEST(Utils, PhysicsLayerMaskLeavesOutTheLayersSwitchedOff) {
    // Bit n of the mask stands for layer n, so -1, with all 32 bits set, means that nothing is
    // left out.
    EXPECT_EQ(Utils::GetPhysicsLayerMask(8), -1) << "every layer meets every layer at start";
    Engine::Physics::IgnoreLayerCollision(8, 8);
    // The setting works in both directions: layer 8 loses bit 31 here, and layer 31 loses bit 8.
    Engine::Physics::IgnoreLayerCollision(31, 8);
    EXPECT_EQ(Utils::GetPhysicsLayerMask(8), static_cast<int>(~((1u << 8) | (1u << 31))));
    EXPECT_EQ(Utils::GetPhysicsLayerMask(31), static_cast<int>(~(1u << 8)));
    // The collision matrix outlives this test, so both pairs are switched on again.
    Engine::Physics::IgnoreLayerCollision(8, 8, false);
    Engine::Physics::IgnoreLayerCollision(31, 8, false);
    EXPECT_THROW(Utils::GetPhysicsLayerMask(32), std::out_of_range);
}

struct RenderModeCase {
    Utils::BlendMode mode;
    int src, dst, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
};
class RenderModes : public ::testing::TestWithParam<RenderModeCase> {};

TEST_P(RenderModes, SetBlendValuesKeywordsAndQueue) {
    const RenderModeCase& c = GetParam();
    Engine::Material material;
    // Both keywords start switched on, so a mode that does not want them has to disable them; on a
    // fresh material a forgotten disable would go unnoticed.
    material.EnableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    Utils::ChangeRenderMode(material, c.mode);
    EXPECT_EQ(material.GetInt("_SrcBlend"), c.src);
    EXPECT_EQ(material.GetInt("_DstBlend"), c.dst);
    EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHATEST_ON"), c.alphaTest);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND_ON"), c.alphaBlend);
    EXPECT_EQ(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), c.premultiply);
    EXPECT_EQ(material.renderQueue(), c.queue);
}

// Opaque and Cutout share their blend and depth-write values and differ in the alpha-test keyword
// and the queue. Fade and Transparent share a queue and write no depth, but differ in source blend
// and in which keyword is on.
INSTANTIATE_TEST_SUITE_P(
    Modes, RenderModes,
    ::testing::Values(RenderModeCase{Utils::BlendMode::Opaque, 1, 0, 1, false, false, false, -1},
                      RenderModeCase{Utils::BlendMode::Cutout, 1, 0, 1, true, false, false, 2450},
                      RenderModeCase{Utils::BlendMode::Fade, 5, 10, 0, false, true, false, 3000},
                      RenderModeCase{Utils::BlendMode::Transparent, 1, 10, 0, false, false, true, 3000}));

TEST(Utils, AnUnknownRenderModeChangesNothing) {
    Engine::Material material;
    // A queue set beforehand makes any overwrite visible, and the missing blend property shows
    // that the call returned before writing anything.
    material.renderQueue(2000);
    Utils::ChangeRenderMode(material, static_cast<Utils::BlendMode>(7));
    EXPECT_EQ(material.renderQueue(), 2000);
    EXPECT_FALSE(material.HasProperty("_SrcBlend"));
}

struct ParseCase {
    const char* text;
    std::tuple<int, int, int> version;
};
class VersionText : public ::testing::TestWithParam<ParseCase> {};
TEST_P(VersionText, KeepsMajorAndMinorAndReadsTheBuildAsZero) {
    EXPECT_EQ(Utils::App::ParseVersion(GetParam().text), GetParam().version);
}
// A leading "v" or "Version " is skipped. The third part is never read as a number, so "1.2.3-rc",
// "1.2." and "2.7.x" all pass with a build of 0.
INSTANTIATE_TEST_SUITE_P(Texts, VersionText,
                         ::testing::Values(ParseCase{"v1.2.3", {1, 2, 0}},
                                           ParseCase{"Version 10.4", {10, 4, 0}},
                                           ParseCase{"1.2.3-rc", {1, 2, 0}}, ParseCase{"1.2.", {1, 2, 0}},
                                           ParseCase{"2.7.x", {2, 7, 0}}));

// Too few parts and an unreadable part fail differently: "7" has no minor part, while "1..2" has
// an empty one. "1.2-rc" fails because the suffix belongs to the minor part, which must be a
// number.
TEST(Utils, AVersionTextWithoutTwoNumbersIsRefused) {
    EXPECT_THROW(Utils::App::ParseVersion("7"), std::out_of_range);
    EXPECT_THROW(Utils::App::ParseVersion("1..2"), std::invalid_argument);
    EXPECT_THROW(Utils::App::ParseVersion("1.2-rc"), std::invalid_argument);
}

struct PlayableCase {
    std::tuple<int, int, int> needed, app;
    bool playable;
};
class PlayableVersion : public ::testing::TestWithParam<PlayableCase> {};
TEST_P(PlayableVersion, EveryPartOfTheAppIsAtLeastTheNeededOne) {
    EXPECT_EQ(Utils::App::IsVersionPlayable(GetParam().needed, GetParam().app), GetParam().playable);
}
// The parts are compared one by one, not as an ordered version: an app at 2.1.0 fails a need of
// 1.2.0 because its minor 1 is below 2, although its major is higher.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PlayableVersion,
    ::testing::Values(PlayableCase{{1, 2, 0}, {1, 2, 0}, true}, PlayableCase{{1, 2, 0}, {1, 3, 0}, true},
                      PlayableCase{{1, 2, 0}, {2, 2, 1}, true}, PlayableCase{{1, 2, 0}, {2, 1, 0}, false},
                      PlayableCase{{1, 2, 0}, {1, 1, 9}, false}, PlayableCase{{2, 0, 0}, {1, 9, 9}, false},
                      PlayableCase{{1, 2, 3}, {1, 2, 2}, false}));

TEST(Utils, ConsentLivesInThePreferences) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "utils-consent";
    // Leftovers of an earlier run would make the first check, that missing consent reads as false,
    // depend on old data.
    std::filesystem::remove_all(folder);
    Engine::PlayerPrefs::Open(folder);
    EXPECT_FALSE(Utils::App::GdprConsent());
    Utils::App::GdprConsent(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("GDPRConsent"), 1);
    EXPECT_TRUE(Utils::App::GdprConsent());
    Utils::App::GdprConsent(false);
    // The default of 5 tells a stored 0 from a missing key: withdrawing consent writes 0 and does
    // not delete the entry.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("GDPRConsent", 5), 0);
    EXPECT_FALSE(Utils::App::GdprConsent());
    // The store is closed before its folder is removed.
    Engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}

struct RemapCase {
    float val, from1, to1, from2, to2, out;
};
class UtilsRemap : public ::testing::TestWithParam<RemapCase> {};

TEST_P(UtilsRemap, StaysInsideTheOutputRange) {
    const RemapCase& c = GetParam();
    EXPECT_FLOAT_EQ(Utils::Math::Remap(c.val, c.from1, c.to1, c.from2, c.to2), c.out);
}
// Values outside the input range are held at its ends, so 20 in 0..10 gives 100. The output range
// may run backwards: 2 in 0..10 onto 100..0 gives 100 - 0.2 * 100 = 80. An input range of zero
// width gives the start of the output range, 4 here, instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Cases, UtilsRemap,
                         ::testing::Values(RemapCase{5, 0, 10, 0, 100, 50}, RemapCase{20, 0, 10, 0, 100, 100},
                                           RemapCase{-5, 0, 10, 0, 100, 0}, RemapCase{2, 0, 10, 100, 0, 80},
                                           RemapCase{20, 0, 10, 100, 0, 0}, RemapCase{3, 1, 1, 4, 9, 4},
                                           RemapCase{0, -2, 2, -1, 1, 0}));

TEST(Utils, PlaneGeometry) {
    const Engine::Vector3 a(1, 5, 2), b(4, -3, 6);
    // The plane distance uses x and z and ignores height: 3² + 4² = 25. The 2D form uses x and y:
    // 3² + 8² = 73.
    EXPECT_EQ(Utils::Math::PlaneDistSquared(a, b), 25.0f);
    EXPECT_EQ(Utils::Math::PlaneDistSquared2D(a, b), 73.0f);
    EXPECT_TRUE(Utils::Math::IsPlaneDistCloser(a, b, 5.01f));
    // At exactly the limit a point is not closer but does count as farther, so the two checks
    // never agree on the same distance.
    EXPECT_FALSE(Utils::Math::IsPlaneDistCloser(a, b, 5.0f));
    EXPECT_TRUE(Utils::Math::IsPlaneDistFarther(a, b, 5.0f));
    EXPECT_EQ(Utils::Math::GetProjection({1, 1}, {0, 0}, {2, 0}), Engine::Vector2(1, 0));
    // A line whose two ends coincide has no direction; the projection is then that single point.
    EXPECT_EQ(Utils::Math::GetProjection({3, 7}, {1, 1}, {1, 1}), Engine::Vector2(1, 1));
    // Each component is mapped and clamped on its own: 5 gives 0.5, 20 stops at 1 and -1 stops at
    // 0.
    const Engine::Vector3 mapped =
        Utils::Math::Remap(Engine::Vector3(5, 20, -1), Engine::Vector3(0), Engine::Vector3(10),
                           Engine::Vector3(0), Engine::Vector3(1));
    EXPECT_EQ(mapped, Engine::Vector3(0.5f, 1, 0));
}

TEST(Utils, Texts) {
    EXPECT_FALSE(Utils::String::DoesContainCyrillicSymbols("hello, world"));
    EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("level привет"));
    // In Unicode this letter and its capital lie outside the unbroken run from А to я, so a check
    // of that run alone would miss them.
    EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("ё"));
    EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols("Ёлка"));
    EXPECT_FALSE(Utils::String::DoesContainCyrillicSymbols("Ελλάδα \xD0"));
    // The literal is split because a hex escape takes every hex digit that follows; written
    // together, the 0 would become part of the escape.
    EXPECT_FALSE(Utils::String::DoesContainCyrillicSymbols("\xD0"
                                                           "0"))
        << "a lead byte cut short is skipped, not read with the next character";
    // The content is random, so only the length and the permitted characters can be checked.
    const std::string random = Utils::String::RandomString(12);
    ASSERT_EQ(random.size(), 12u);
    for (char c : random)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
}

TEST(Utils, TimeStamps) {
    using namespace std::chrono;
    const Utils::Time::DateTime epoch{};
    EXPECT_EQ(Utils::Time::UnixTimestampToDateTime(std::nullopt), epoch);
    // The text counts milliseconds since the Unix epoch, and a negative count reaches back before
    // it.
    EXPECT_EQ(Utils::Time::UnixTimestampToDateTime("1500"), epoch + milliseconds(1500));
    EXPECT_EQ(Utils::Time::UnixTimestampToDateTime("-86400000"), epoch - days(1));
    // This text is a valid number but too large for a date, so it fails with another exception
    // than a text that is no number.
    EXPECT_THROW(Utils::Time::UnixTimestampToDateTime("1e20"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Utils::Time::UnixTimestampToDateTime("soon"), std::invalid_argument);
    // Part of a millisecond is cut off, not rounded: 2999 microseconds give 2.
    EXPECT_EQ(Utils::Time::ConvertDateTimeToUnixTimestamp(sys_time<microseconds>(microseconds(2999))), 2.0);
    EXPECT_EQ(
        Utils::Time::ConvertDateTimeToUnixTimestamp(Utils::Time::UnixTimestampToDateTime("1700000000123")),
        1700000000123.0);
    const double sinceYearOne = Utils::Time::SecondsNow();
    const double unixNow = duration<double>(system_clock::now().time_since_epoch()).count();
    // 62135596800 is the number of seconds from the start of year 1 to 1970. The margin of 15
    // hours is wider than any time zone's offset from UTC, so the check holds on a machine in any
    // zone.
    EXPECT_NEAR(sinceYearOne - unixNow, 62135596800.0, 15 * 3600.0);
}

// Both namespaces must name one and the same class; a second class with equal contents would fail
// to compile here.
static_assert(
    std::is_same_v<Selvane::Common::Extensions::TimeSpanExtension, Tarnix::Extensions::TimeSpanExtension>);
static_assert(std::is_same_v<Selvane::Common::Extensions::IEnumerableExtension,
                             Tarnix::Extensions::IEnumerableExtension>);

// The counter rises only after the wait is over, which lets the test see whether the coroutine
// resumed.
Engine::Task<> WaitASecond(int& resumed) {
    co_await Selvane::Common::Extensions::TimeSpanExtension::GetAwaiter(std::chrono::seconds(1));
    ++resumed;
}

class AwaitableTimeSpan : public TestSupport::FrameworkTest {};

TEST_F(AwaitableTimeSpan, WaitsOnGameTime) {
    int resumed = 0;
    WaitASecond(resumed).Forget();
    runtime.RunFor(0.9);
    EXPECT_EQ(resumed, 0);
    runtime.RunFor(0.2);
    EXPECT_EQ(resumed, 1);
    // With the time scale at 0, three seconds of frames do not finish a one-second wait, so it
    // counts game time and not real time.
    Engine::Time::timeScale(0);
    WaitASecond(resumed).Forget();
    runtime.RunFor(3);
    EXPECT_EQ(resumed, 1);
}

} // namespace
