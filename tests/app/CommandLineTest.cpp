#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

struct BadArgs {
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineRefuses, WithAClearReason) {
    App::ParseResult r = App::ParseCommandLine(GetParam().args);
    EXPECT_FALSE(r.options.has_value());
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefuses,
                         ::testing::Values(BadArgs{{"--window"}, "unknown argument \"--window\""},
                                           BadArgs{{"--frames"}, "--frames needs"},
                                           BadArgs{{"--frames", "12x"}, "got \"12x\""},
                                           BadArgs{{"--frames", "-3"}, "got \"-3\""},
                                           BadArgs{{"--data-dir"}, "--data-dir needs a folder"},
                                           BadArgs{{"--assets", ""}, "--assets needs a folder"}));

TEST(CommandLine, ReadsEveryOption) {
    App::ParseResult r =
        App::ParseCommandLine({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets", "/tmp/a"});
    ASSERT_TRUE(r.options.has_value());
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 120);
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->assetsDir, "/tmp/a");
}

TEST(CommandLine, DefaultsWhenEmpty) {
    App::ParseResult r = App::ParseCommandLine({});
    ASSERT_TRUE(r.options.has_value());
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->frames.has_value());
    EXPECT_TRUE(r.options->dataDir.empty());
}

} // namespace
