/*
 * Holds ReactiveProperty to its contract: a subscriber gets the current value inside Subscribe,
 * then later changes, and an equal value is silent unless forced. The tests record what handlers
 * hear and compare it with the value the property ends on. They go on to sets and destruction from
 * inside a handler, the number of copies made, read-only views, and handles to engine objects.
 */
#include "engine/rx/ReactiveProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// One step of a case; forced picks the setter that notifies even when the value is equal.
struct Set {
    int value;
    bool forced = false;
};
struct DistinctCase {
    const char* name;
    std::vector<Set> sets;
    std::vector<int> heard; // the current value 0 first, delivered at subscription
};

class ReplayAndDistinct : public ::testing::TestWithParam<DistinctCase> {};

TEST_P(ReplayAndDistinct, SubscriberHearsTheCurrentValueThenChanges) {
    ReactiveProperty<int> money;
    std::vector<int> heard;
    money.Subscribe([&](int v) { heard.push_back(v); });
    for (const Set& s : GetParam().sets) {
        if (s.forced)
            money.SetValueAndForceNotify(s.value);
        else
            money.Value(s.value);
    }
    EXPECT_EQ(heard, GetParam().heard);
    // The last set decides the value even when it notified nobody; without sets the initial 0
    // remains.
    EXPECT_EQ(money.Value(), GetParam().sets.empty() ? 0 : GetParam().sets.back().value);
}

// In Changes the second 1 is silent, but the 1 after 2 is a change again, since only the current
// value is compared. In ForcedThenEqual the forced 0 is heard after the replayed 0, and the plain
// 0 is not.
INSTANTIATE_TEST_SUITE_P(Sets, ReplayAndDistinct,
                         ::testing::Values(DistinctCase{"NoSet", {}, {0}},
                                           DistinctCase{"EqualToInitial", {{0}}, {0}},
                                           DistinctCase{"Changes", {{1}, {1}, {2}, {1}}, {0, 1, 2, 1}},
                                           DistinctCase{"ForcedRepeats", {{1, true}, {1, true}}, {0, 1, 1}},
                                           DistinctCase{"ForcedThenEqual", {{0, true}, {0}}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveProperty, CurrentValueArrivesInsideSubscribe) {
    ReactiveProperty<std::string> name("Tiger");
    std::string heard;
    auto sub = name.Subscribe([&](const std::string& v) { heard = v; });
    EXPECT_EQ(heard, "Tiger");
    sub.Dispose();
    name.Value("Panzer");
    EXPECT_EQ(heard, "Tiger");
}

// A handler that clamps the value sets the property while it is being notified: everyone ends
// on the clamped value and nobody hears the rejected one after it.
TEST(ReactiveProperty, NestedSetKeepsEverySubscriberOnTheLatestValue) {
    ReactiveProperty<int> level;
    std::vector<int> clamp, view;
    // The clamp subscribes first, so on 15 it sets 10 before view is called. The nested set
    // delivers 10 to both, and the outer pass must then drop 15 for view, which hears 0 and 10
    // only.
    level.Subscribe([&](int v) {
        clamp.push_back(v);
        if (v > 10) level.Value(10);
    });
    level.Subscribe([&](int v) { view.push_back(v); });
    level.Value(15);
    EXPECT_EQ(level.Value(), 10);
    EXPECT_EQ(clamp, (std::vector<int>{0, 15, 10}));
    EXPECT_EQ(view, (std::vector<int>{0, 10}));
}

TEST(ReactiveProperty, SetFromTheReplayedValueReachesTheNewSubscriberInOrder) {
    ReactiveProperty<int> count(1);
    std::vector<int> heard;
    count.Subscribe([&](int v) {
        heard.push_back(v);
        // This set happens during the replay, before Subscribe has returned, yet the 2 must reach
        // the same handler, and after the 1.
        if (v == 1) count.Value(2);
    });
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(ReactiveProperty, DestroyedWhileNotifyingStopsTheRestSafely) {
    auto power = std::make_unique<ReactiveProperty<float>>(0.0f);
    int later = 0;
    power->Subscribe([&](float v) {
        // The replayed 0 fails the test, so the property survives Subscribe and is destroyed only
        // inside Value(5).
        if (v > 0) power.reset();
    });
    power->Subscribe([&](float) { ++later; });
    power->Value(5.0f);
    EXPECT_EQ(power, nullptr);
    EXPECT_EQ(later, 1); // only its replay
}

// Holds for a type on which Value can be called with an int. The assertions below thus stop the
// build if a read-only type gains a setter.
template <class P>
concept Settable = requires(P& p) {
    p.Value(1);
};
static_assert(Settable<ReactiveProperty<int>>);
static_assert(!Settable<ReadOnlyReactiveProperty<int>>);
static_assert(!Settable<IReadOnlyReactiveProperty<int>>);

// A value that counts its copies, to hold the property to its stated cost.
struct Copies {
    int value = 0;
    int* copies = nullptr;
    Copies(int v, int* counter) : value(v), copies(counter) {}
    // Only copies are counted, through a counter shared by pointer; moves are free, so handing in
    // a temporary adds nothing by itself.
    Copies(const Copies& other) : value(other.value), copies(other.copies) { ++*copies; }
    Copies& operator=(const Copies& other) {
        value = other.value;
        copies = other.copies;
        ++*copies;
        return *this;
    }
    Copies(Copies&&) noexcept = default;
    Copies& operator=(Copies&&) noexcept = default;
    // The counter is left out of the comparison, so two objects with the same value count as equal
    // to the property.
    bool operator==(const Copies& other) const { return value == other.value; }
};

TEST(ReactiveProperty, CopiesTheValueOncePerSubscribeAndPerNotifiedSet) {
    int copies = 0;
    ReactiveProperty<Copies> property(Copies(0, &copies));
    int heard = 0;
    for (int i = 0; i < 3; ++i)
        property.Subscribe([&](const Copies&) { ++heard; });
    EXPECT_EQ(copies, 3) << "one per subscribe";
    copies = 0;
    property.Value(Copies(1, &copies));
    EXPECT_EQ(copies, 1) << "one per notified set, whatever the number of subscribers";
    property.Value(Copies(1, &copies));
    EXPECT_EQ(copies, 1) << "an equal value notifies nobody and copies nothing";
    // Three replays plus three notifications from the one set that changed the value.
    EXPECT_EQ(heard, 6);
}

TEST(ReactiveProperty, ReadOnlyViewFollowsThePropertyAndOutlivesIt) {
    auto initialized = std::make_unique<ReactiveProperty<bool>>(false);
    // Both the view and the stream are taken from the property while it lives, and neither refers
    // to the unique_ptr, so they can be used after the reset below.
    ReadOnlyReactiveProperty<bool> view = *initialized;
    Observable<bool> stream = *initialized;
    std::vector<bool> heard;
    auto viaView = view.Subscribe([&](bool v) { heard.push_back(v); });
    stream.Subscribe([&](bool v) { heard.push_back(v); });
    initialized->Value(true);
    EXPECT_TRUE(view.Value());
    // The two replays of false come first, then the change reaches both subscribers.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true, true}));

    // After this the view still answers with the last value, but its stream is over: the old
    // subscription is disposed and a new one gets not even a replay.
    initialized.reset();
    EXPECT_TRUE(view.Value());
    EXPECT_TRUE(viaView.IsDisposed());
    int late = 0;
    view.Subscribe([&](bool) { ++late; });
    EXPECT_EQ(late, 0);
}

// Handles compare like engine objects: once the tank is gone its handle equals null.
TEST(ReactiveProperty, HoldsHandlesAndTreatsADestroyedObjectAsNull) {
    Runtime runtime;
    ReactiveProperty<Ref<GameObject>> boss;
    int notified = 0;
    boss.Subscribe([&](const Ref<GameObject>&) { ++notified; });
    GameObject* first = GameObject::Create("boss");
    boss.Value(first);
    // A second handle to the same object is equal to the first, so the count stays at 2: the null
    // replay and the first set.
    boss.Value(Ref<GameObject>(first));
    EXPECT_EQ(notified, 2);
    Object::DestroyImmediate(first);
    EXPECT_EQ(boss.Value(), nullptr);
    // The stored handle already equals null because its object is gone, so this is no change and
    // notifies nobody.
    boss.Value(nullptr);
    EXPECT_EQ(notified, 2);
    boss.Value(GameObject::Create("next"));
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(boss.Value()->Name(), "next");
}

} // namespace
