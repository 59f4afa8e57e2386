/*
 * Checks which events a ReactiveCollection raises for an edit, in what order, and what a handler
 * finds when it reads, edits or destroys the collection. Bullets subscribes to the streams in
 * SetUp and writes them into one trace, where + is an add, - a removal, @ the index and # the new
 * count. Bullets' handlers are subscribed before those a test adds, so they are notified first.
 */
#include "engine/rx/ReactiveCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Records every stream of a collection of names as one readable trace.
class Bullets : public ::testing::Test {
protected:
    void SetUp() override {
        list.ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e) {
            Note("+" + e.Value + "@" + std::to_string(e.Index));
        });
        list.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
            Note("-" + e.Value + "@" + std::to_string(e.Index));
        });
        list.ObserveCountChanged().Subscribe([this](int count) { Note("#" + std::to_string(count)); });
        list.ObserveReset().Subscribe([this] { Note("reset"); });
    }
    void Note(const std::string& s) { trace += (trace.empty() ? "" : " ") + s; }
    // Joins the items without a separator, so "abc" stands for three names in list order.
    std::string Contents() const {
        std::string out;
        for (const std::string& s : list)
            out += s;
        return out;
    }
    ReactiveCollection<std::string> list;
    std::string trace;
};

TEST_F(Bullets, ChangesRaiseTheirEventsInOrder) {
    EXPECT_EQ(trace, ""); // nothing at subscription, not even the count
    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    EXPECT_EQ(Contents(), "abc");
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("zz"));
    list.RemoveAt(0);
    list.Clear();
    // Clearing an empty list raises reset again but no count, because the count stays 0; hence the
    // lone reset at the end of the trace.
    list.Clear();
    EXPECT_EQ(trace, "+a@0 #1 +c@1 #2 +b@1 #3 -b@1 #2 -a@0 #1 reset #0 reset");
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(Bullets, IndexerAndEditsRefuseIndexesOutsideTheList) {
    list.Add("a");
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list.IndexOf("a"), 0);
    // With one item, 1 is already outside for reading and removing, while Insert also accepts the
    // position just past the end.
    EXPECT_THROW(list[1], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(1), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(2, "x"), ArgumentOutOfRangeException);
    list.Insert(1, "b"); // at the end is fine
    EXPECT_EQ(Contents(), "ab");
}

TEST_F(Bullets, HandlerSeesTheNewContentsAndMayChangeThemAgain) {
    std::vector<int> seenCounts;
    list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>&) {
        seenCounts.push_back(list.Count());
        // Removing y from here nests a second removal inside the first. Its events come out in
        // full before the outer one raises its count, which by then is 0 and not 1, so the trace
        // ends in "#0 #0".
        if (list.Count() == 1) list.RemoveAt(0); // the last enemy goes with the one before it
    });
    list.Add("x");
    list.Add("y");
    // Drops the notes of the two adds, so that only the removals are compared.
    trace.clear();
    list.Remove("x");
    EXPECT_EQ(seenCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(trace, "-x@0 -y@0 #0 #0");
}

TEST(ReactiveCollection, DestroyedByAHandlerInTheMiddleOfAChange) {
    auto tanks = std::make_unique<ReactiveCollection<int>>();
    int counts = 0;
    // The collection dies while its own Add is still running; Add must notice and raise no count
    // event afterwards.
    tanks->ObserveAdd().Subscribe([&](const CollectionAddEvent<int>&) { tanks.reset(); });
    tanks->ObserveCountChanged().Subscribe([&](int) { ++counts; });
    tanks->Add(1);
    EXPECT_EQ(tanks, nullptr);
    EXPECT_EQ(counts, 0);
}

} // namespace
