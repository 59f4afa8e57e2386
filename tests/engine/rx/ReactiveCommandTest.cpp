/*
 * A command keeps no value: each Execute is delivered to whoever is subscribed at that moment,
 * with no comparison to the last one and no replay for those who come later.
 */
#include "engine/rx/ReactiveCommand.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

TEST(ReactiveCommand, EveryExecutionReachesEverySubscriberAlsoWithEqualValues) {
    ReactiveCommand<bool> gameplayEnded;
    std::vector<bool> first, second;
    gameplayEnded.Subscribe([&](bool won) { first.push_back(won); });
    gameplayEnded.Subscribe([&](bool won) { second.push_back(won); });
    gameplayEnded.Execute(false);
    gameplayEnded.Execute(false);
    gameplayEnded.Execute(true);
    EXPECT_EQ(first, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(second, first);
}

TEST(ReactiveCommand, LaterSubscriberHearsOnlyLaterExecutions) {
    ReactiveCommand<> fightClicked;
    fightClicked.Execute();
    int clicks = 0;
    fightClicked.Subscribe([&] { ++clicks; });
    EXPECT_EQ(clicks, 0);
    fightClicked.Execute();
    // Passing the Unit explicitly is the same execution as passing nothing, so it brings the count
    // to 2.
    fightClicked.Execute(Unit{});
    EXPECT_EQ(clicks, 2);
}

} // namespace
