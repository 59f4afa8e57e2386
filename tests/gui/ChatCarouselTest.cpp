/*
 * Checks a chat list in which new messages enter at the front of the data while its views are
 * recycled. The fixture builds a carousel over a chat scroller and fills it with messages; tests
 * then insert, swap or replace messages and compare the ids read from the view names. What an
 * insertion does depends on how far the built views reach past the viewport and on whether the
 * reader has moved away from the newest message. The chat keeps working on the vector passed to
 * Init, so an inserted message is looked for there as well.
 */
#include "CarouselViews.h"
#include "ScrollViewFixture.h"

#include "gui/Carousel/CarouselChatScroller.h"
#include "gui/ChatCarousel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Quarvin::Gui::ChatCarousel;
using Quarvin::Gui::Carousel::CarouselChatScroller;

// A chat 500 units tall, messages of 100, two extra rows: the built views reach 200 past the
// view, less than the 400 that stops new messages from adding views.
class ChatList : public ScrollView<CarouselChatScroller> {
protected:
    void Make(int messages, float length = 100) {
        Build();
        chat = std::make_unique<ChatCarousel<Record>>(*scroller, views, nullptr, std::nullopt, 2);
        chat->swapUpdate = [this] { events.push_back("update"); };
        chat->swapEnd = [this] { events.push_back("end"); };
        data = Records(messages, length);
        // The old ids start at 1000, so the small ids of inserted messages cannot equal one of
        // them and be taken for the same record.
        for (Record& r : data)
            r.id += 1000; // new messages get small ids
        chat->Init(&data, false, nullptr, std::nullopt);
    }
    // The ids shown, in the list's order.
    std::vector<int> Bound() const {
        std::vector<int> ids;
        for (Engine::Transform* child : content->Children())
            if (child->gameObject().activeSelf() && child->gameObject().Name() != "unbound")
                ids.push_back(std::stoi(child->gameObject().Name().substr(5)));
        // Hidden and unbound views are left out, and dropping the five characters of "item "
        // leaves the id.
        return ids;
    }
    static bool Unique(const std::vector<int>& ids) {
        return std::set<int>(ids.begin(), ids.end()).size() == ids.size();
    }

    RecordViews views{false};
    std::vector<Record> data;
    std::unique_ptr<ChatCarousel<Record>> chat;
    std::vector<std::string> events;
};

TEST_F(ChatList, WhileShortEachNewMessageGetsOneViewAtTheStartAndNoneIsShownTwice) {
    Make(10); // more messages than views
    ASSERT_EQ(Bound(), (std::vector<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006}));
    // Seven views reach 200 past the 500 of the viewport. This message makes it eight and 300, the
    // next nine and 400, where the growth stops.
    chat->InsertNewMessage({1, 100});
    EXPECT_EQ(Bound(), (std::vector<int>{1, 1000, 1001, 1002, 1003, 1004, 1005, 1006}));
    chat->InsertNewMessage({2, 100});
    EXPECT_EQ(Bound(), (std::vector<int>{2, 1, 1000, 1001, 1002, 1003, 1004, 1005, 1006}));
    EXPECT_TRUE(Unique(Bound()));
    EXPECT_EQ(views.made, 9);
    EXPECT_EQ(data.front().id, 2);
}

TEST_F(ChatList, OnceLongEveryViewKeepsItsPlaceAndShowsTheOneNewer) {
    Make(12);
    chat->InsertNewMessage({1, 100});
    chat->InsertNewMessage({2, 100}); // nine views: 900 is not short of 500 + 400
    chat->InsertNewMessage({3, 100});
    // The ninth view gives up message 1006 and no view is made; the other messages move one view
    // along.
    EXPECT_EQ(Bound(), (std::vector<int>{3, 2, 1, 1000, 1001, 1002, 1003, 1004, 1005}));
    EXPECT_EQ(views.made, 9);
    EXPECT_EQ(chat->GetFirstVisibleElement().id, 3);
}

TEST_F(ChatList, ScrolledBackIntoOlderMessagesANewOneOnlyJoinsTheData) {
    Make(30);
    chat->InsertNewMessage({1, 100});
    chat->InsertNewMessage({2, 100});
    // Nine views start on indices 0 to 8, and twelve swaps take them to 12 to 20, well away from
    // the newest message.
    for (int i = 0; i < 12; ++i)
        chat->SwapForward(); // the reader went back: the last view shows message 20
    const std::vector<int> before = Bound();
    chat->InsertNewMessage({3, 100});
    EXPECT_EQ(Bound(), before);
    EXPECT_EQ(data.front().id, 3);
}

TEST_F(ChatList, AMessageEqualToTheFirstOneShownNeedsNoIndexBeforeTheList) {
    Make(12);
    chat->InsertNewMessage({1, 100});
    chat->InsertNewMessage({2, 100});
    // A lookup by id finds the new copy at index 0, although the first view holds the earlier one,
    // now at index 1. One step newer than 0 would be -1, which must not be used.
    chat->InsertNewMessage({2, 100}); // equal to the newest, which the first view shows
    EXPECT_EQ(Bound().front(), 2);
    EXPECT_EQ(Bound()[1], 2);
    EXPECT_EQ(Bound()[2], 1);
    EXPECT_FALSE(Failures());
}

TEST_F(ChatList, ABackwardSwapMakesUpForTheChangeOfMinimumHeight) {
    Make(12);
    // Changed in the data only. The view bound to it keeps its 100 until it leaves, and the 120
    // takes effect when the message is bound again by the backward swap.
    data[3].length = 120; // the message that comes back at the start
    for (int i = 0; i < 4; ++i)
        chat->SwapForward();
    const std::vector<int> shown = Bound();
    // Seven views now show indices 4 to 10, so index 10 is the one that leaves the end and index 3
    // the one that returns.
    ASSERT_EQ(shown.front(), 1004);
    data[10].length = 80; // the view that leaves the end had its 100; make it 80
    chat->UpdateItem(data[10]);
    const float before = content->anchoredPosition().y;
    const std::optional<Engine::Vector2> row = chat->SwapBackward();
    ASSERT_TRUE(row);
    // The recycled view grows from 80 to 120, and the content shifts by the difference, -40.
    EXPECT_NEAR(content->anchoredPosition().y - before, 80 - 120, 1e-3f);
    EXPECT_NEAR(row->y, 80, 1e-3f) << "the row is the leaving view's, not re-read";
    EXPECT_EQ(Bound().front(), 1003);
}

TEST_F(ChatList, SkippingAtTheEndOfAFiniteHistoryOnlyRaisesTheEvents) {
    // Four messages take 400 of the 500 units, so there is nothing further to swap in.
    Make(4);
    const std::vector<int> before = Bound();
    chat->SkipItem();
    EXPECT_EQ(events, (std::vector<std::string>{"update", "end"}));
    EXPECT_EQ(Bound(), before);
}

TEST_F(ChatList, AReplacedMessageRebindsItsViewAndAnotherHistoryLeavesTheViews) {
    Make(5);
    chat->UpdateData(data[1], {77, 100});
    EXPECT_EQ(Bound()[1], 77);
    // No message has id 555, so the views must stay as they are.
    chat->UpdateData({555, 100}, {556, 100});
    // Ids 0 to 2 match none of the messages shown, so the first view's record has no index in this
    // history.
    std::vector<Record> other = Records(3);
    chat->UpdateDataHistory(&other);
    EXPECT_EQ(Bound()[1], 77);
    EXPECT_EQ(chat->GetFirstIndex(), std::nullopt) << "the first view's message is not in the new history";
}

TEST(EmptyChat, HasNoFirstVisibleElement) {
    // There is no fixture here, so the runtime is created before the first game object.
    Engine::Runtime runtime;
    Engine::LogCapture log;
    auto* view = Engine::GameObject::Create("view")->AddComponent<Engine::RectTransform>();
    auto* scroller = view->gameObject().AddComponent<CarouselChatScroller>();
    RecordViews factory(false);
    ChatCarousel<Record> chat(*scroller, factory, nullptr, std::nullopt, 1);
    // Init was never called, so there is no view to take a message from, and the call throws
    // instead of returning a made-up record.
    EXPECT_THROW(chat.GetFirstVisibleElement(), Engine::InvalidOperationException);
}

} // namespace
