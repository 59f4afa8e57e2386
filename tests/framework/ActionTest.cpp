/*
 * Checks how callbacks compare, combine, leave a list and run. Journals record the order of calls,
 * and Counter serves as a bound target. Equality decides what a removal takes out, so the identity
 * rules tested first carry the removals after them.
 */
#include "framework/studio/Action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Fixtures {

struct Counter {
    std::vector<std::string>* journal = nullptr;
    void Hit(int value) { journal->push_back("hit " + std::to_string(value)); }
    void Miss(int value) { journal->push_back("miss " + std::to_string(value)); }
};

} // namespace Fixtures

namespace {

using Quarvin::Utils::Action;

TEST(Action, IdentityFollowsTheCallableOrTheBoundMethod) {
    std::vector<std::string> journal;
    Fixtures::Counter first{&journal}, second{&journal};
    const Action<int> lambda = [&journal](int value) {
        journal.push_back("lambda " + std::to_string(value));
    };
    const Action<int> sameLambdaAgain = [&journal](int value) {
        journal.push_back("lambda " + std::to_string(value));
    };
    auto hit = [](Fixtures::Counter& c) { return Action<int>::Bind(&c, &Fixtures::Counter::Hit, "Hit"); };

    EXPECT_EQ(lambda, Action<int>(lambda));
    EXPECT_FALSE(lambda == sameLambdaAgain) << "two callables are two identities, whatever they do";
    EXPECT_EQ(hit(first), hit(first));
    EXPECT_FALSE(hit(first) == hit(second));
    EXPECT_FALSE(hit(first) == Action<int>::Bind(&first, &Fixtures::Counter::Miss, "Miss"));

    // The list is hit, lambda, hit. Taking away one hit drops the last of them, and the look-alike
    // lambda matches nothing, so hit and lambda remain.
    Action<int> all = hit(first) + lambda + hit(first);
    all -= hit(first);
    all -= sameLambdaAgain;
    all.Invoke(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"hit 7", "lambda 7"}))
        << "the last occurrence left; a stranger changes nothing";
    EXPECT_EQ((hit(first) + lambda + hit(first)) - (hit(first) + lambda), hit(first))
        << "a run leaves as a whole";
}

TEST(Action, ACallRunsTheListAsItWasWhenItBegan) {
    std::vector<std::string> journal;
    Action<> later = [&journal] { journal.push_back("later"); };
    Action<> event;
    // Captures itself by reference so that the removal compares against the very callable that was
    // added. The first call swaps self for later, yet later waits for the second call.
    Action<> self = [&] {
        journal.push_back("self");
        event -= self;
        event += later;
    };
    event += self;
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "later"}));
}

TEST(Action, BoundMethodsAreListedByTheirClassAndName) {
    Fixtures::Counter counter;
    const Action<int> both = Action<int>::Bind(&counter, &Fixtures::Counter::Hit, "Hit") + [](int) {};
    const std::vector<Action<int>> list = both.GetInvocationList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].DeclaringType() + "." + list[0].MethodName(), "Fixtures.Counter.Hit");
    // A lambda has no bound name to give and reports Invoke instead.
    EXPECT_EQ(list[1].MethodName(), "Invoke");
    EXPECT_EQ(Action<int>().DeclaringType(), "");
}

} // namespace
