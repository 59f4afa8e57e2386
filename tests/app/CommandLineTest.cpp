/*
 * Checks App::ParseCommandLine through its result alone: bad input must give no options and a
 * telling error, good input must give options with the values read. The refusals are a table run
 * through one parameterised test, and the accepted forms have a test each. The argument list
 * starts at the first option, with no program name before it.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// One refused command line and a piece of the message it must produce. Only a piece is compared,
// so the rest of the wording can change without breaking the case.
struct BadArgs {
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineRefuses, WithAClearReason) {
    App::ParseResult r = App::ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.options.has_value());
    // The full message is printed on failure, since the search result alone would not show what
    // the parser said.
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

// The cases cover a missing value, an empty one, trailing characters and numbers out of range. A
// value such as "-3" must be quoted back as a bad number, not taken for another option. 4294967296
// is one more than an unsigned 32-bit number holds, so that seed must be refused instead of
// wrapping to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(BadArgs{{"--window"}, "unknown argument \"--window\""},
                      BadArgs{{"--frames"}, "--frames needs"}, BadArgs{{"--frames", "12x"}, "got \"12x\""},
                      BadArgs{{"--frames", "-3"}, "got \"-3\""},
                      BadArgs{{"--data-dir"}, "--data-dir needs a folder"},
                      BadArgs{{"--assets", ""}, "--assets needs a folder"},
                      BadArgs{{"--screenshot"}, "--screenshot needs a file"},
                      BadArgs{{"--input-script", ""}, "--input-script needs a file"},
                      BadArgs{{"--screenshot-every", "0", "/tmp/s"}, "a number of frames from 1"},
                      BadArgs{{"--screenshot-every", "5"}, "needs a folder after the number"},
                      BadArgs{{"--notch"}, "--notch needs a number of pixels"},
                      BadArgs{{"--notch", "-40"}, "--notch needs a number of pixels"},
                      BadArgs{{"--notch", "999999999"}, "--notch needs a number of pixels"},
                      BadArgs{{"--device-rating"}, "--device-rating needs a score from 0"},
                      BadArgs{{"--device-rating", "-1"}, "--device-rating needs a score from 0"},
                      BadArgs{{"--device-rating", "fast"}, "--device-rating needs a score from 0"},
                      BadArgs{{"--seed"}, "--seed needs a whole number"},
                      BadArgs{{"--seed", "-1"}, "--seed needs a whole number"},
                      BadArgs{{"--seed", "4294967296"}, "--seed needs a whole number"}));

TEST(CommandLine, ReadsEveryOption) {
    App::ParseResult r =
        App::ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "/tmp/a",
                               "--notch", "60", "--device-rating", "250.5", "--seed", "4294967295"});
    // Stops the test here when parsing failed, because the lines below read through the optional.
    ASSERT_TRUE(r.options.has_value());
    EXPECT_EQ(r.options->notch, 60);
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->assetsDir, "/tmp/a");
    // 250.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(r.options->deviceRating, 250.5f);
    // The largest seed accepted, one below the refused value in the table above.
    EXPECT_EQ(r.options->seed, 4294967295u);
}

TEST(CommandLine, ReadsTheScreenshotAndScriptOptions) {
    // --screenshot-every takes two values, the frame interval and then the folder, so "shots" must
    // not be read as an argument of its own.
    App::ParseResult r = App::ParseCommandLine(
        {"--screenshot", "out.png", "--screenshot-every", "30", "shots", "--input-script", "round.json"});
    ASSERT_TRUE(r.options.has_value()) << r.error;
    EXPECT_EQ(r.options->screenshot, "out.png");
    EXPECT_EQ(r.options->screenshotEvery, 30);
    EXPECT_EQ(r.options->screenshotDir, "shots");
    EXPECT_EQ(r.options->inputScript, "round.json");
    // The frame number is padded with zeros to six digits, so 120 becomes 000120 and the files
    // sort by name in frame order.
    EXPECT_EQ(App::EveryFramePath("shots", 120), "shots/frame_000120.png");
}

// An empty list is valid input. Frames, rating and seed must stay without a value, which lets a
// caller tell an option that was not given from one given as 0.
TEST(CommandLine, DefaultsWhenEmpty) {
    App::ParseResult r = App::ParseCommandLine({});
    ASSERT_TRUE(r.options.has_value());
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->frames.has_value());
    EXPECT_TRUE(r.options->dataDir.empty());
    EXPECT_FALSE(r.options->deviceRating.has_value());
    EXPECT_FALSE(r.options->seed.has_value());
}

} // namespace
