/*
 * Checks ExtendedStack at both of its ends: what a full stack drops, what an empty one does, and
 * which element each removal takes. ToArray lists the elements from top to bottom, and the
 * expected values are written in that order.
 */
#include "framework/studio/ExtendedStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Quarvin::Utils::ExtendedStack;

// atBottom selects Add, which enters at the bottom, over Push. With room for two, c pushes a out
// either way: Push leaves c, b and Add leaves b, c.
struct EndCase {
    const char* name;
    bool atBottom;
    std::vector<std::string> topToBottom;
};
class BoundedEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(BoundedEnds, ThePastCapacityElementLeavesAtTheFarEnd) {
    ExtendedStack<std::string> stack(2);
    for (const char* item : {"a", "b", "c"})
        GetParam().atBottom ? stack.Add(item) : stack.Push(item);
    EXPECT_EQ(stack.ToArray(), GetParam().topToBottom);
}
INSTANTIATE_TEST_SUITE_P(Capacity2, BoundedEnds,
                         ::testing::Values(EndCase{"Push", false, {"c", "b"}},
                                           EndCase{"Add", true, {"b", "c"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtendedStack, RemoweAllTakesEveryHeldRecordAndNullEmptiesTheStack) {
    auto x = std::make_shared<int>(1);
    auto y = std::make_shared<int>(1); // equal value, another record
    ExtendedStack<std::shared_ptr<int>> stack;
    stack.Push(x);
    stack.Push(y);
    stack.Push(x);
    // Compares pointers, not the ints behind them, so both entries of x go and y stays despite its
    // equal value.
    stack.RemoweAll([&](const std::shared_ptr<int>& item) { return item == x; });
    EXPECT_EQ(stack.ToArray(), (std::vector<std::shared_ptr<int>>{y}));
    stack.RemoweAll(nullptr);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ExtendedStack, EmptyEnds) {
    ExtendedStack<std::shared_ptr<int>> stack;
    EXPECT_EQ(stack.Peek(), nullptr);
    EXPECT_THROW(stack.Pop(), Engine::InvalidOperationException);
    EXPECT_THROW(stack.PushOverride(std::make_shared<int>(2)), Engine::InvalidOperationException);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(ExtendedStack, PopPushOverrideAndRemoveWorkFromTheTop) {
    ExtendedStack<int> stack;
    for (int v : {1, 2, 1, 3})
        stack.Push(v);
    // From the top the stack reads 3, 1, 2, 1. The override replaces 3 with 4, and Remove takes
    // only the 1 nearest the top, leaving 4, 2, 1.
    stack.PushOverride(4);
    stack.Remove(1);
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{4, 2, 1}));
    EXPECT_TRUE(stack.Contains(2));
    EXPECT_EQ(stack.Pop(), 4);
    EXPECT_EQ(stack.Peek(), 2);
}

} // namespace
