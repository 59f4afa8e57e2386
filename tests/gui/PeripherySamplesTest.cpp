// The periphery's sample content (assets/Gui/Periphery on Scenes/GuiPeriphery) drawn offscreen and
// driven by a scripted player: the tabbed dialog, the card carousel, the list of 1,000 records,
// the chat and the toast column, each checked by the colours drawn where its parts lie.
#include "SampleSceneFixture.h"

#include "engine/input/ScriptedInput.h"
#include "engine/render/QualitySettings.h"
#include "samples/SampleCardsScreen.h"
#include "samples/SampleChatScreen.h"
#include "samples/SampleListScreen.h"
#include "samples/SampleRowView.h"
#include "samples/SampleTabsDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;
using Quarvin::Gui::DisplayMode;
using namespace Quarvin::Gui::Samples;

// Frames until a screen's open cross-fade (a quarter second) has ended.
constexpr int OpenFade = 20;

// Takes a 0xRRGGBB number apart byte by byte and scales each to 0..1. For 0x43A047 the red byte is
// 0x43 = 67, giving 67 / 255 = 0.263; alpha is always 1.
Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}
// Weighs the channels by how bright the eye sees them. The weights add up to 1, so white stays
// white; the tab orange 0xFB8C00 becomes 0.299 x 0.984 + 0.587 x 0.549 + 0 = about 0.617 in all
// three channels.
Color Grey(const Color& c) {
    const float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {g, g, g, 1};
}

using GuiTests::Point;

class PeripherySamples : public GuiTests::SampleScene {
protected:
    void SetUp() override {
        // Set before Open, so the renderer is created and the scene loaded with this level already
        // in force.
        QualitySettings::SetQualityLevel(2);
        Open("GuiPeriphery");
    }
    // The path runs from the screen's root, its parts split by slashes. It must name an existing
    // element, because the result of Find is dereferenced at once.
    static GameObject& Child(const Component& root, const std::string& path) {
        return root.transform().Find(path)->gameObject();
    }
    // Scripted events from this frame on, at frame offsets.
    void Play(const std::vector<std::string>& events) {
        std::string list;
        for (const std::string& e : events)
            list += (list.empty() ? "" : ", ") + e;
        // Each call adds one more source beside those added earlier. The file name is only a label
        // handed to the parser; the events come from the string built here.
        input.AddSource(
            ScriptedInput::Parse(R"({"timing": "frames", "events": [)" + list + "]}", "periphery.json"));
    }
    // Turns an offset into an absolute frame number when the string is built: at frame 30, When(2)
    // yields 32. Events must therefore be built just before Play, with no frames run in between,
    // or they come too early or lie in the past.
    std::string When(int frames) const { return R"("at": )" + std::to_string(Frame() + frames); }
    std::string Tap(int frames, Point p) const {
        return "{" + When(frames) + R"(, "touch": "tap", "position": [)" + std::to_string(p.x) + ", " +
               std::to_string(p.y) + "]}";
    }
    // One phase of a touch that lasts over several events, unlike Tap. A "down" and its "move"
    // events form one gesture, and the finger stays on the screen as long as no event lifts it.
    std::string Touch(int frames, const char* kind, Point p) const {
        return "{" + When(frames) + R"(, "touch": ")" + kind + R"(", "position": [)" + std::to_string(p.x) +
               ", " + std::to_string(p.y) + "]}";
    }
    int Frame() const { return static_cast<int>(runtime.FrameCount()); }
    // Runs `frames` frames, the last one drawn.
    std::unique_ptr<Texture2D> ShotAfter(int frames) {
        // `frames` must be at least 1, since the drawn frame is counted in it.
        runtime.RunFrames(frames - 1);
        return TestSupport::NextFrame(runtime);
    }
};

TEST_F(PeripherySamples, TabsShowTheirPagesAndTheDisabledTabIsGreyAndDeaf) {
    auto* dialog = gui->Show<SampleTabsDialog>(DisplayMode::DialogAddFront);
    ASSERT_TRUE(dialog);
    runtime.Step();
    // The step before this gives the new dialog a frame to be laid out. The points are measured
    // once and used for all three shots, so the tabs must not move when the selection changes.
    const Point shop = CentreOf(Child(*dialog, "Window/Tabs/Shop")),
                bag = CentreOf(Child(*dialog, "Window/Tabs/Bag")),
                map = CentreOf(Child(*dialog, "Window/Tabs/Map")),
                page = CentreOf(Child(*dialog, "Window/Pages/Bag"));
    const auto first = ShotAfter(5);
    EXPECT_TRUE(TestSupport::Near(At(*first, page), Hex(0x43A047))) << "the shop's page";
    EXPECT_TRUE(TestSupport::Near(At(*first, shop), Hex(0x1E88E5))) << "the shop's tab selected";
    EXPECT_TRUE(TestSupport::Near(At(*first, bag), Hex(0xFB8C00))) << "the bag's tab not";
    EXPECT_TRUE(TestSupport::Near(At(*first, map), Grey(Hex(0xFB8C00))))
        << "the map's tab disabled: desaturated";

    // Both taps go into one script and the shots fall around them: the second shot, 8 frames on,
    // sees only the bag's tap, and the third, 16 frames on, also has the map's tap at 10 behind
    // it.
    Play({Tap(2, bag), Tap(10, map)});
    const auto second = ShotAfter(8);
    EXPECT_TRUE(TestSupport::Near(At(*second, page), Hex(0x8E24AA))) << "the bag's page";
    EXPECT_TRUE(TestSupport::Near(At(*second, bag), Hex(0x1E88E5)));
    EXPECT_TRUE(TestSupport::Near(At(*second, shop), Hex(0xFB8C00)));
    const auto third = ShotAfter(8);
    EXPECT_TRUE(TestSupport::Near(At(*third, page), Hex(0x8E24AA))) << "the disabled tab's tap did nothing";
    EXPECT_TRUE(TestSupport::Near(At(*third, map), Grey(Hex(0xFB8C00))));
}

TEST_F(PeripherySamples, ACardSwipeSnapsToTheNextCardEitherWay) {
    auto* cards = gui->Show<SampleCardsScreen>(DisplayMode::Screen);
    ASSERT_TRUE(cards);
    runtime.RunFrames(OpenFade);
    // The outer points lie 200 pixels apart. When all three show one card's colour, that card
    // covers the middle evenly, so a carousel stopped halfway between two cards would fail.
    const Point middle{Width / 2, Height / 2}, left{Width / 2 - 100, Height / 2},
        right{Width / 2 + 100, Height / 2};
    const auto first = ShotAfter(3);
    EXPECT_TRUE(TestSupport::Near(At(*first, middle), Hex(0xE53935))) << "the first card";
    // The finger moves 150 pixels to the left over 10 frames, ending around offset 12. The shot at
    // 90 leaves the remaining frames for the snap to come to rest.
    const std::string swipeLeft =
        "{" + When(2) + R"(, "touch": "drag", "from": [400, 480], "to": [250, 480], "duration": 10})";
    Play({swipeLeft});
    const auto next = ShotAfter(90);
    EXPECT_EQ(cards->Centred(), 1);
    for (Point p : {middle, left, right})
        EXPECT_TRUE(TestSupport::Near(At(*next, p), Hex(0xFFB300))) << "the second card, centred";
    const std::string swipeRight =
        "{" + When(2) + R"(, "touch": "drag", "from": [150, 480], "to": [300, 480], "duration": 10})";
    // The tap waits until offset 60, long after the drag back has ended, so it tests a resting
    // carousel and not the end of the swipe.
    Play({swipeRight, Tap(60, middle)});
    const auto back = ShotAfter(120);
    EXPECT_EQ(cards->Centred(), 0) << "back, and a tap moved nothing";
    EXPECT_TRUE(TestSupport::Near(At(*back, middle), Hex(0xE53935)));
}

TEST_F(PeripherySamples, ALongListScrollsItsThousandRecordsThroughTheSameRows) {
    auto* screen = gui->Show<SampleListScreen>(DisplayMode::Screen);
    ASSERT_TRUE(screen);
    runtime.RunFrames(OpenFade);
    ASSERT_TRUE(screen->List());
    const GameObject& content = Child(*screen, "List/Content");
    // Kept to compare after scrolling: the count must not grow with the records passed.
    const int rows = content.transform().childCount();
    EXPECT_EQ(rows, 12) << "ten rows fill the list, two more wait beyond it";
    const GameObject& list = Child(*screen, "List");
    // World corners run bottom left, top left, top right, bottom right, and y grows upwards, so
    // corner 1 gives the top edge and corner 0 the bottom one.
    const auto corners = static_cast<const RectTransform&>(list.transform()).GetWorldCorners();
    const int top = static_cast<int>(corners[1].y), bottom = static_cast<int>(corners[0].y);
    // Rows are 70 pixels tall, so their middles lie 35 and 105 below the top edge. The third point
    // is 30 pixels under the list, where a row would show if the list did not clip its content.
    const Point firstRow{400, top - 35}, secondRow{400, top - 105}, below{400, bottom - 30};
    const auto start = ShotAfter(2);
    EXPECT_TRUE(TestSupport::Near(At(*start, firstRow), SampleRowView::Even)) << "record 0";
    EXPECT_TRUE(TestSupport::Near(At(*start, secondRow), SampleRowView::Odd)) << "record 1";
    EXPECT_TRUE(TestSupport::Near(At(*start, below), Hex(0x263238)))
        << "the rows beyond the list are cut off";

    // Up by 10.25 rows of 70 pixels, 10 pixels a frame, held there.
    std::vector<std::string> drag{Touch(2, "down", {270, 200})};
    // The last move is 2 pixels short, so the finger travels 72 x 10 - 2 = 718 pixels, from y 200
    // to 918, still on the 960 pixel screen. With the content moved by 718, the first point lies
    // 718 + 35 = 753 pixels into it, within record 10 (700 to 770), and the second at 823, within
    // record 11.
    for (int i = 1; i <= 72; ++i)
        drag.push_back(Touch(2 + i, "move", {270, 200 + 10 * i + (i == 72 ? -2 : 0)}));
    Play(drag);
    runtime.RunFrames(80);
    const auto scrolled = ShotAfter(2);
    // Record 10 has the same colour as record 0, so the colours alone could not tell a scrolled
    // list from one that never moved. The index read below settles that.
    EXPECT_TRUE(TestSupport::Near(At(*scrolled, firstRow), SampleRowView::Even)) << "record 10 at the top";
    EXPECT_TRUE(TestSupport::Near(At(*scrolled, secondRow), SampleRowView::Odd)) << "record 11 below it";
    const std::optional<int> firstBound = screen->List()->GetFirstIndex();
    ASSERT_TRUE(firstBound);
    // Record 10 is the topmost in view, and the two spare rows may still be bound above the edge,
    // hence 8 as the lower limit.
    EXPECT_GE(*firstBound, 8);
    EXPECT_LE(*firstBound, 10);
    EXPECT_EQ(content.transform().childCount(), rows) << "the same rows, bound again";
    EXPECT_TRUE(TestSupport::Near(At(*scrolled, below), Hex(0x263238)));
}

TEST_F(PeripherySamples, TheChatStacksNewMessagesUpFromTheBottom) {
    auto* chat = gui->Show<SampleChatScreen>(DisplayMode::Screen);
    ASSERT_TRUE(chat);
    runtime.RunFrames(OpenFade);
    const Point send = CentreOf(Child(*chat, "Send"));
    const auto corners =
        static_cast<const RectTransform&>(Child(*chat, "Chat").transform()).GetWorldCorners();
    const int bottom = static_cast<int>(corners[0].y);
    // Bubbles 60 pixels tall with 10 between, the newest at the bottom.
    const Point newest{400, bottom + 30}, second{400, bottom + 100}, third{400, bottom + 170},
        above{400, bottom + 240};
    const auto empty = ShotAfter(2);
    EXPECT_TRUE(TestSupport::Near(At(*empty, newest), Hex(0xCFD8DC))) << "no message yet";
    // The taps come 4 frames apart so that each counts as a press of its own, and the shot at 16
    // leaves 6 frames after the last.
    Play({Tap(2, send), Tap(6, send), Tap(10, send)});
    const auto three = ShotAfter(16);
    for (Point p : {newest, second, third})
        EXPECT_TRUE(TestSupport::Near(At(*three, p), Hex(0xFFFFFF))) << "a bubble at " << p.y;
    EXPECT_TRUE(TestSupport::Near(At(*three, above), Hex(0xCFD8DC))) << "three, no more";
    ASSERT_TRUE(chat->Chat());
    // The newest message is the first element, as the stack is counted from the bottom.
    EXPECT_EQ(chat->Chat()->GetFirstVisibleElement(), "Message 3");
}

TEST_F(PeripherySamples, AToastShowsAboveTheScreenAndGoesAfterItsTime) {
    gui->Show<SampleChatScreen>(DisplayMode::Screen);
    runtime.RunFrames(OpenFade);
    gui->ShowMessage("Saved");
    gui->ShowConnection(true, "Connecting");
    // The column rests with its bottom 440 units (220 pixels) above the middle; a message is 60 pixels.
    const Point message{80, Height / 2 + 220 + 30}, indicator{Width / 2 + 120, Height - 100 - 25};
    const auto shown = ShotAfter(30);
    EXPECT_TRUE(TestSupport::Near(At(*shown, message), Hex(0x263238))) << "the message's box";
    // Only asks that the chat's background is covered, with a wider tolerance, so the indicator's
    // own look at that moment does not matter.
    EXPECT_FALSE(TestSupport::Near(At(*shown, indicator), Hex(0xCFD8DC), 0.1f))
        << "the indicator over the chat";
    // The message leaves by its own timer, while the indicator is taken away by this call. The
    // shot after it comes 230 frames after both were shown, so it catches both gone.
    gui->ShowConnection(false, "");
    const auto gone = ShotAfter(200);
    EXPECT_TRUE(TestSupport::Near(At(*gone, message), Hex(0xCFD8DC))) << "gone after its 3 s";
    EXPECT_TRUE(TestSupport::Near(At(*gone, indicator), Hex(0xCFD8DC))) << "released";
}

} // namespace
