/*
 * Checks how EventParams hands out a mixed list of arguments by first match of a type, by a moving
 * position or by index, and what each way gives when there is no match.
 */
#include "framework/studio/EventParams.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

using Quarvin::Utils::EventParams;

TEST(EventParams, ArgumentsAreTakenByExactTypeInOrderOrByPosition) {
    EventParams args(1, "a", 2.5);
    EXPECT_EQ(args.FirstOf<std::string>(), "a");
    EXPECT_EQ(args.FirstOf<double>(), 2.5);
    EXPECT_EQ(args.FirstOf<float>(), 0.0f) << "2.5 is a double, not a float";
    // The FirstOf calls above have not moved the position, so Next still begins at the first
    // argument.
    EXPECT_EQ(args.Next<int>(), 1);
    EXPECT_EQ(args.Next<int>(), 0) << "the text is no int, and the position moves on all the same";
    EXPECT_EQ(args.Next<double>(), 2.5) << "so the third argument comes next";
    EXPECT_EQ(args.Next<double>(), 0.0) << "past the end";
    // ElementAt answers a bad index with a default value, whereas operator[] throws.
    EXPECT_EQ(args.ElementAt<int>(7), 0);
    EXPECT_EQ(args.ElementAt<std::string>(1), "a");
    EXPECT_EQ(std::any_cast<std::string>(args[1]), "a");
    EXPECT_THROW(args[3], std::out_of_range);
    EXPECT_EQ(static_cast<const std::vector<std::any>&>(args).size(), 3u);
}

TEST(EventParams, AbsentArgumentsAreNoValueOfAnyType) {
    const char* noText = nullptr;
    // Both kinds of null become an empty std::any but keep their place, so "b" stays the third
    // argument.
    EventParams args(nullptr, noText, "b");
    EXPECT_FALSE(args[0].has_value());
    EXPECT_FALSE(args[1].has_value());
    EXPECT_EQ(args.FirstOf<std::string>(), "b");
    EXPECT_EQ(std::distance(EventParams::Empty.begin(), EventParams::Empty.end()), 0);
    EXPECT_EQ(EventParams::Empty.ElementAt<int>(0), 0);
}

} // namespace
