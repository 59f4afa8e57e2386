/*
 * Exercises helpers for lists, queues, grids, enums, numbers and vectors. Several walks are tested
 * with callbacks that change the collection, because the kinds differ: vectors and reactive
 * collections are re-read as they go, while the linked list is walked as it stood at the start.
 * Random picks are made repeatable by seeding the engine's generator first, and where the exact
 * pick matters a test reseeds and repeats the draw.
 */
#include "FrameworkFixture.h"

#include "engine/core/Random.h"
#include "engine/rx/ReactiveCollection.h"
#include "framework/common/BoolExtension.h"
#include "framework/common/EnumExtension.h"
#include "framework/common/ILinkedListExtension.h"
#include "framework/common/IListExtension.h"
#include "framework/common/IntExtension.h"
#include "framework/common/QueueExtension.h"
#include "framework/common/ReactiveCollectionExtensions.h"
#include "framework/common/TwoDimensionalArrayExtension.h"
#include "framework/common/Vector2Extension.h"
#include "framework/common/Vector3Extension.h"
#include "framework/common/WeightExtension.h"

#include <array>
#include <climits>
#include <list>
#include <memory>
#include <queue>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Fixtures {
enum class Suit { Hearts, Spades, Clubs };
}

// Lists the values of Suit that the enum helpers count and draw from. It has to stand before the
// first use that would instantiate the template for Suit.
template <> struct Selvane::Common::Extensions::EnumValues<Fixtures::Suit> {
    static constexpr std::array Values{Fixtures::Suit::Hearts, Fixtures::Suit::Spades, Fixtures::Suit::Clubs};
};

namespace {

using namespace Selvane::Common::Extensions;
using Selvane::Common::Array2D;
using Selvane::Common::Int2;

class CollectionExtensions : public TestSupport::FrameworkTest {};

TEST_F(CollectionExtensions, ListWalksRereadTheCountSoAddedElementsAreVisitedAndARemovalSkipsTheNext) {
    std::vector<std::string> grows{"a", "b"};
    std::vector<std::string> seen;
    IListExtension::ForEach(grows, [&](const std::string& item) {
        seen.push_back(item);
        // The size limit ends the walk, which would otherwise chase its own additions. The new
        // string is built before push_back can reallocate and invalidate item.
        if (grows.size() < 6) grows.push_back(item + "+");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a+", "b+", "a++", "b++"}));

    std::vector<int> shrinks{1, 2, 3, 4};
    std::vector<int> visited;
    IListExtension::ForEach(shrinks, [&](int item) {
        visited.push_back(item);
        // Erasing 2 at index 1 moves 3 into its place; the walk goes on to index 2 and finds 4, so
        // 3 is skipped.
        if (item == 2) shrinks.erase(shrinks.begin() + 1);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 4}));

    std::vector<std::pair<int, int>> indexed;
    std::vector<int> values{5, 6};
    IListExtension::For(values, [&](int item, int i) { indexed.emplace_back(item, i); });
    EXPECT_EQ(indexed, (std::vector<std::pair<int, int>>{{5, 0}, {6, 1}}));
}

TEST_F(CollectionExtensions, ListPicks) {
    Engine::Random::InitState(3);
    std::vector<int> none;
    EXPECT_THROW(IListExtension::GetFirst(none), std::out_of_range);
    EXPECT_THROW(IListExtension::GetLast(none), std::out_of_range);
    EXPECT_THROW(IListExtension::RandomElement(none), std::out_of_range);

    std::vector<std::shared_ptr<int>> empty;
    // Unlike the three calls above, this one answers an empty list with a default value and a
    // warning.
    EXPECT_EQ(IListExtension::GetRandomAndRemove(empty), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Trying to get random from empty collection!"), 1);

    std::vector<int> one{7};
    EXPECT_EQ(IListExtension::GetRandomAndRemove(one), 7);
    EXPECT_TRUE(one.empty());

    std::vector<int> three{4, 5, 6};
    EXPECT_EQ(IListExtension::GetFirst(three), 4);
    EXPECT_EQ(IListExtension::GetLast(three), 6);
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.insert(IListExtension::GetRandomAndRemove(three));
    EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));

    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtension::Shuffle(deck);
    // Compares contents without order: a shuffle may land on any arrangement, but must not lose or
    // repeat an element.
    EXPECT_EQ(std::multiset<int>(deck.begin(), deck.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CollectionExtensions, LinkedListPicksRemoveTheFirstEqualNode) {
    std::list<std::string> source{"a", "b", "a"};
    // Find a seed whose first draw in [0, 3) is the last position.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Range(0, 3) == 2) break;
    }
    // Seeding again makes the helper's own draw repeat position 2. The value there is a, and
    // removal goes by value from the front, so b, a remains; dropping the drawn node would leave
    // a, b.
    Engine::Random::InitState(seed);
    EXPECT_EQ(ILinkedListExtension::GetRandomAndRemove(source), "a");
    EXPECT_EQ(source, (std::list<std::string>{"b", "a"}));

    std::list<std::string> empty;
    // The linked list's RandomElement warns about an empty list and gives a default, where the
    // vector's throws.
    EXPECT_EQ(ILinkedListExtension::RandomElement(empty), "");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Trying to get random from empty collection!"), 1);

    std::list<int> changing{1, 2, 3};
    std::vector<int> seen;
    ILinkedListExtension::ForEach(changing, [&](int v) {
        seen.push_back(v);
        // The list becomes 2, 3, 10, then 3, 10, 20, then 10, 20, 30, yet the added values are not
        // visited.
        changing.remove(v);
        changing.push_back(v * 10);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(CollectionExtensions, QueueAndReactiveCollectionWalks) {
    std::queue<int> queue;
    for (int v : {1, 2, 3})
        queue.push(v);
    std::vector<int> seen;
    QueueExtension::ForEach(queue, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.size(), 3u);

    Engine::ReactiveCollection<std::string> letters;
    for (const char* l : {"a", "b", "c"})
        letters.Add(l);
    std::vector<std::string> pairs;
    // Pairs each element with those after it: three letters give 3 pairs, without ab also
    // appearing as ba.
    ReactiveCollectionExtensions::ForEachPair(
        letters, [&](const std::string& x, const std::string& y) { pairs.push_back(x + y); });
    EXPECT_EQ(pairs, (std::vector<std::string>{"ab", "ac", "bc"}));
    std::vector<std::string> walked;
    ReactiveCollectionExtensions::ForEach(letters, [&](const std::string& x) {
        walked.push_back(x);
        if (letters.Count() < 4) letters.Add("d");
    });
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(CollectionExtensions, TwoDimensionalArrays) {
    Array2D<int> grid(3, 5, 0);
    EXPECT_EQ(TwoDimensionalArrayExtension::GetSize(grid), Int2(3, 5));
    // Get returns a reference into the grid, so it can be assigned through.
    TwoDimensionalArrayExtension::Get(grid, Int2(2, 4)) = 9;
    EXPECT_EQ(grid(2, 4), 9);
    EXPECT_THROW(TwoDimensionalArrayExtension::Get(grid, Int2(3, 0)), std::out_of_range);
    Array2D<int> single(1, 1, 42);
    EXPECT_EQ(TwoDimensionalArrayExtension::GetRandomElement(single), 42);
    // A size of 2 by 0 holds no elements; the call logs an error as well as throwing.
    EXPECT_THROW(TwoDimensionalArrayExtension::GetRandomElement(Array2D<int>(2, 0)), std::out_of_range);
    EXPECT_EQ(Errors("Couldn't get random element. Source array is empty."), 1);
}

class Item final : public IWeighted {
public:
    explicit Item(int weight) : _weight(weight) {}
    int Weight() const override { return _weight; }

private:
    int _weight;
};

TEST_F(CollectionExtensions, WeightedChoiceFollowsTheDrawnNumber) {
    Item first(2), zero(0), second(3);
    const std::vector<const IWeighted*> items{&first, &zero, &second};
    // Each draw r in [0, 5) picks the first item for r < 2 and the second for r >= 2.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Engine::Random::InitState(seed);
        const int r = Engine::Random::Range(0, 5);
        Engine::Random::InitState(seed);
        // The weights 2, 0 and 3 sum to 5. A draw of 1 falls in the first item's share; a draw of
        // 2 passes it and the empty share of the zero item, and lands in the second.
        EXPECT_EQ(WeightExtension::GetRandomWeight(items), r < 2 ? &first : &second) << "r = " << r;
    }
    const std::array<const IWeighted*, 1> nothing{&zero};
    EXPECT_EQ(WeightExtension::GetRandomWeight(nothing), nullptr);
    EXPECT_EQ(WeightExtension::GetRandomWeight(std::vector<const IWeighted*>{}), nullptr);
}

TEST_F(CollectionExtensions, EnumPicks) {
    Engine::Random::InitState(1);
    EXPECT_EQ(EnumExtension::EntriesCount<Fixtures::Suit>(), 3);
    std::set<Fixtures::Suit> seen;
    for (int i = 0; i < 60; ++i) {
        const Fixtures::Suit suit = EnumExtension::RandomFromWithExclude(Fixtures::Suit::Spades);
        EXPECT_NE(suit, Fixtures::Suit::Spades);
        seen.insert(suit);
        // This draw excludes nothing, so it is the one that can bring in Spades and raise the
        // count to 3.
        seen.insert(EnumExtension::RandomFrom<Fixtures::Suit>());
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(CollectionExtensions, RandomNumbersKeepTheirRanges) {
    Engine::Random::InitState(2);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(IntExtension::RandomInRange(0), 0);
        EXPECT_TRUE(BoolExtension::RandomBool(1.0f));
        EXPECT_TRUE(BoolExtension::RandomBool(7.0f));
        // The upper bound is inclusive, and INT_MAX plus one does not fit an int; the largest
        // range must still give no negative number.
        const int big = IntExtension::RandomInRange(INT_MAX);
        EXPECT_GE(big, 0);
        // The vector serves as a range here, x being the lower end and y the upper.
        const float f = Vector2Extension::RandomInRange({2.0f, 3.0f});
        EXPECT_TRUE(f >= 2.0f && f <= 3.0f);
    }
    std::set<int> dice;
    for (int i = 0; i < 100; ++i)
        dice.insert(IntExtension::RandomInRange(2));
    EXPECT_EQ(dice, (std::set<int>{0, 1, 2}));
    std::vector<int> counted;
    IntExtension::Every(3, [&](int i) { counted.push_back(i); });
    IntExtension::Every(-1, [&](int i) { counted.push_back(i); });
    EXPECT_EQ(counted, (std::vector<int>{0, 1, 2}));
}

TEST_F(CollectionExtensions, VectorViews) {
    const Engine::Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector3Extension::GetXZ(v), Engine::Vector2(1, 3));
    EXPECT_EQ(Vector3Extension::GetX0Z(v), Engine::Vector3(1, 0, 3));
    EXPECT_EQ(Vector3Extension::GetXY0(v), Engine::Vector3(1, 2, 0));
    EXPECT_TRUE(Vector3Extension::ApproxEq(v, {1.05f, 2, 2.95f}, 0.1f));
    EXPECT_FALSE(Vector3Extension::ApproxEq(v, {1, 2, 3.2f}, 0.1f));
    // The tolerance holds per component: both are off by about 0.1, a distance of about 0.14, and
    // 0.11 still accepts them.
    EXPECT_TRUE(Vector2Extension::ApproxEq({1, 2}, {1.1f, 1.9f}, 0.11f));
    EXPECT_FALSE(Vector2Extension::ApproxEq({1, 2}, {1.2f, 2}, 0.11f));
}

} // namespace
