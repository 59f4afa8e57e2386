/*
 * Drives the vertical, horizontal and chat scrollers with drags, wheel, scrollbar and velocity,
 * and checks where the content comes to stand. A test builds the view, adds items of fixed size
 * and usually runs one frame so that the layout gives the content its size before anything is
 * measured. Most checks read Along(), the content's place on the scroll axis: it grows from 0 as a
 * vertical list moves up and falls below 0 as a horizontal one moves left. The swap handlers move
 * no rows and only report a shift, which shows when a swap is asked for and how a held drag
 * carries on after it.
 */
#include "ScrollViewFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Scrollbar.h"
#include "gui/Carousel/CarouselChatScroller.h"
#include "gui/Carousel/CarouselVerticalScroller.h"
#include "gui/GuiPool/Pool.h"
#include "gui/GuiPool/PoolComponent.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Engine::Vector2;
using Quarvin::Gui::Carousel::CarouselChatScroller;
using Quarvin::Gui::Carousel::CarouselHorizontalScroller;
using Quarvin::Gui::Carousel::CarouselScroller;
using Quarvin::Gui::Carousel::CarouselVerticalScroller;

class Vertical : public ScrollView<CarouselVerticalScroller> {
protected:
    // Ten rows of 100: the content is twice the view's height.
    void Rows(int count = 10) {
        Build();
        for (int i = 0; i < count; ++i)
            AddItem(100, "row" + std::to_string(i));
        // The layout runs in this frame. Before it the content does not yet have the height of its
        // rows, and edges or positions would be worked out from a wrong size.
        runtime.Step();
    }
};

TEST_F(Vertical, TheContentHangsFromTheTopAndTheFirstFrameChangesNothing) {
    Rows();
    EXPECT_EQ(content->pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(content->anchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(content->anchoredPosition(), Vector2(0));
    EXPECT_NEAR(content->rect().height, 1000, 1e-3f);
    // More frames with no input, to show that neither the spring nor inertia moves a list that
    // already stands at its edge.
    runtime.RunFrames(10);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0)) << "at rest";
}

struct InertiaCase {
    double fps;
};
class Inertia : public Vertical, public ::testing::WithParamInterface<InertiaCase> {};

// About 0.135 of the speed is left after each second, so 1000 becomes 135 after one. The loss has
// to be scaled by the frame time, or 60 frames a second would brake harder than 30. After four
// seconds 1000 x 0.135^4 is about 0.33, below the limit of 1, and the speed is set to exactly 0.
TEST_P(Inertia, KeepsTheDecelerationRateOfTheVelocityEachSecondWhateverTheFrameRate) {
    Rows(200); // 20,000 units: no edge within reach
    runtime.FrameDuration(1.0 / GetParam().fps);
    scroller->Velocity({0, 1000});
    runtime.RunFrames(static_cast<int>(GetParam().fps));
    EXPECT_NEAR(scroller->Velocity().y, 135, 1.5);
    runtime.RunFrames(static_cast<int>(GetParam().fps * 3));
    EXPECT_EQ(scroller->Velocity().y, 0) << "stopped once below 1 unit a second";
    // Once the speed is 0 the place must stay exactly the same, so this is compared without a
    // tolerance.
    const float resting = Along();
    runtime.RunFrames(10);
    EXPECT_EQ(Along(), resting);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Inertia, ::testing::Values(InertiaCase{30}, InertiaCase{60}));

TEST_F(Vertical, PastAnEdgeADragGivesWayAndSpringsBackWithoutOvershoot) {
    Rows();
    // Dragging down by 100 from the top: the content stays RubberDelta(100, 500) below its edge.
    const Vector2 finger = DragTo(InView(250, 300), InView(250, 200), 4);
    // Negative means below the top edge. The finger went 100 past it, but the content follows by
    // only about half, 49.55.
    EXPECT_NEAR(Along(), -CarouselScroller::RubberDelta(100, ViewSize), 1e-3f);
    EXPECT_NEAR(CarouselScroller::RubberDelta(100, 500), 49.55f, 0.01f);
    Up(finger);
    float last = Along();
    // Checked on every frame and not just at the end, because an overshoot that swings back would
    // leave the same final place.
    for (int i = 0; i < 60; ++i) {
        runtime.Step();
        EXPECT_GE(Along(), last - 1e-4f) << "moving back up only";
        EXPECT_LE(Along(), 1e-4f) << "never past the edge";
        last = Along();
    }
    EXPECT_NEAR(Along(), 0, 1e-3f);
}

TEST_F(Vertical, WithinItsRangeADragMovesTheContentOneForOne) {
    Rows();
    const Vector2 finger = DragTo(InView(250, 100), InView(250, 300), 5);
    EXPECT_NEAR(Along(), 200, 1e-3f);
    Up(finger);
    // The speed gathered during the drag has to outlast the release, since inertia starts from it.
    EXPECT_GT(scroller->Velocity().y, 0) << "it goes on with the drag's speed";
}

TEST_F(Vertical, TheWheelMovesAlongTheAxisAndClampedStopsAtTheEdges) {
    Rows();
    Engine::PointerEventData wheel;
    // The wheel's sign is opposite to the content's: -40 moves it from 0 to 40.
    wheel.scrollDelta = {0, -40};
    scroller->OnScroll(wheel);
    EXPECT_NEAR(Along(), 40, 1e-3f) << "wheel down scrolls the list up";
    // The larger component decides. -30 outweighs 5, so the content goes on from 40 to 70 and the
    // 5 is ignored.
    wheel.scrollDelta = {-30, 5}; // mostly sideways: taken for the vertical axis
    scroller->OnScroll(wheel);
    EXPECT_NEAR(Along(), 70, 1e-3f);
    scroller->Movement(CarouselScroller::MovementType::Clamped);
    // Would take the content from 70 to -130. Clamped movement stops it at 0 instead of letting it
    // give way past the edge.
    wheel.scrollDelta = {0, 200};
    scroller->OnScroll(wheel);
    EXPECT_NEAR(Along(), 0, 1e-3f) << "not past the top";
    scroller->Locked = true;
    // The same turn that moved the content by 40 at the start now has no effect.
    wheel.scrollDelta = {0, -40};
    scroller->OnScroll(wheel);
    EXPECT_NEAR(Along(), 0, 1e-3f) << "locked";
}

struct PositionCase {
    float normalized, along;
};
class NormalizedPositions : public Vertical, public ::testing::WithParamInterface<PositionCase> {};

// The hidden part is 1000 - 500 = 500 units, and the position counts from its bottom: 1 is the top
// of the list at 0, 0 is the bottom at 500, and 0.5 gives 250. Reading the value back must return
// what was set.
TEST_P(NormalizedPositions, RunFromTheBottomToTheTopOfTheHiddenPart) {
    Rows();
    scroller->verticalNormalizedPosition(GetParam().normalized);
    EXPECT_NEAR(Along(), GetParam().along, 1e-3f);
    EXPECT_NEAR(scroller->verticalNormalizedPosition(), GetParam().normalized, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Positions, NormalizedPositions,
                         ::testing::Values(PositionCase{1, 0}, PositionCase{0, 500},
                                           PositionCase{0.5f, 250}));

TEST_F(Vertical, AScrollbarShowsTheViewsShareAndPlaceAndMovesTheContent) {
    Engine::GameObject* barObject = Engine::GameObject::Create("bar");
    barObject->AddComponent<Engine::RectTransform>();
    auto* bar = barObject->AddComponent<Engine::Scrollbar>();
    // Running from bottom to top gives the bar the same sense as the normalized position, 0 at the
    // bottom and 1 at the top.
    bar->direction(Engine::Scrollbar::Direction::BottomToTop);
    Rows();
    scroller->VerticalScrollbar(bar);
    scroller->verticalNormalizedPosition(0.5f);
    runtime.Step();
    // The view shows 500 of 1000 units, so the handle takes up half of the bar.
    EXPECT_NEAR(bar->size(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    bar->value(0);
    EXPECT_NEAR(Along(), 500, 1e-3f);
    // Taking the bar away must also end the listening to it. Otherwise the 1 set next would send
    // the content back to the top.
    scroller->VerticalScrollbar(nullptr);
    bar->value(1);
    EXPECT_NEAR(Along(), 500, 1e-3f) << "the old scrollbar no longer moves it";
}

// Swap handlers that note their calls and move nothing but return a row of 100.
class Swaps : public Vertical {
protected:
    // Passing false for a side installs a null handler there, so the scroller has nothing to call
    // in that direction.
    void Install(bool forward = true, bool backward = true) {
        scroller->SetSwapHandlers(forward ? CarouselScroller::SwapHandler([this] {
                                      calls.push_back("forward");
                                      // Both components are 100, and the vertical scroller uses
                                      // the one along its axis as the distance the content has to
                                      // be shifted.
                                      return Vector2(100);
                                  })
                                          : nullptr,
                                  backward ? CarouselScroller::SwapHandler([this] {
                                      calls.push_back("backward");
                                      return Vector2(100);
                                  })
                                           : nullptr);
    }
    std::vector<std::string> calls;
};

TEST_F(Swaps, AGapAtTheTopSwapsBackwardAndTheDragGoesOnFromTheShiftedContent) {
    // Taller than the view of 500, which swapping needs, yet short enough that both edges are easy
    // to reach.
    Rows(7); // 700 units
    Install();
    const Vector2 finger = DragTo(InView(250, 300), InView(250, 290), 1); // 10 down: a gap at the top
    ASSERT_EQ(calls, std::vector<std::string>{"backward"});
    const float shifted = Along();
    EXPECT_NEAR(shifted, 100 - CarouselScroller::RubberDelta(10, ViewSize), 1e-3f) << "up by the row";
    // The drag's starting point has to be shifted together with the content. If it were not, the
    // next move would throw the content back by the whole row. Being inside its range again, it
    // now follows the finger one for one.
    Move(finger - Vector2(0, 10));
    EXPECT_NEAR(Along(), shifted - 10, 1e-3f) << "the finger's further 10 units, from the shifted place";
}

TEST_F(Swaps, AGapAtTheBottomSwapsForwardOneRowAFrame) {
    Rows(7);
    Install();
    // With no edges to give way, the content follows the finger exactly and the places below are
    // whole numbers.
    scroller->Movement(CarouselScroller::MovementType::Unrestricted);
    // The content can go up by 700 - 500 = 200 before a gap opens below. At 260 the gap is 60, one
    // forward swap takes off the row's 100, and 160 is left.
    DragTo(InView(250, 100), InView(250, 360), 4); // up by 260: 700 - 260 < 500 + ... a gap below
    EXPECT_EQ(calls, std::vector<std::string>{"forward"});
    EXPECT_NEAR(Along(), 160, 1e-3f);
}

struct PaddingCase {
    int top, bottom;
    float along; // the content's place
    std::vector<std::string> calls;
};
class SwapPadding : public Swaps, public ::testing::WithParamInterface<PaddingCase> {};

// The paddings make swaps come early. With a bottom padding of 50 the top test fires while the
// place is below 50, so 10 swaps and 60 does not. With a top padding of 50 the content is 750 tall
// and its end is reached at 250, but the bottom test fires past 200, so 240 swaps and 200 does
// not.
TEST_P(SwapPadding, TheTopTestReadsTheBottomPaddingAndTheBottomTestTheTop) {
    Build([&](CarouselVerticalScroller&, Engine::LayoutGroup& group) {
        group.padding({0, 0, GetParam().top, GetParam().bottom});
    });
    for (int i = 0; i < 7; ++i)
        AddItem(100);
    runtime.Step();
    Install();
    scroller->Movement(CarouselScroller::MovementType::Unrestricted);
    // Placed directly, without a drag, so that the single frame after it tests exactly this
    // position.
    content->anchoredPosition({0, GetParam().along});
    runtime.Step();
    EXPECT_EQ(calls, GetParam().calls);
}

// The content is 700 units tall plus its paddings, in a view of 500.
INSTANTIATE_TEST_SUITE_P(Paddings, SwapPadding,
                         ::testing::Values(PaddingCase{0, 0, -10, {"backward"}}, // a gap at the top
                                           PaddingCase{0, 0, 10, {}},
                                           PaddingCase{0, 50, 10, {"backward"}}, // no gap yet: 50 early
                                           PaddingCase{0, 50, 60, {}},
                                           PaddingCase{0, 0, 240, {"forward"}},  // a gap of 40 below
                                           PaddingCase{50, 0, 260, {"forward"}}, // a gap of 10 below
                                           PaddingCase{50, 0, 240, {"forward"}}, // none yet: 50 early
                                           PaddingCase{50, 0, 200, {}}));

TEST_F(Swaps, ContentNoLargerThanTheViewNeverSwaps) {
    // 400 units in a view of 500 leave a gap at all times. Without the size check the rows would
    // be swapped without end.
    Rows(4);
    Install();
    DragTo(InView(250, 300), InView(250, 100), 4);
    DragTo(InView(250, 100), InView(250, 400), 4);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Swaps, AHandlerThatMovesNothingShiftsNothing) {
    Rows(7);
    // An empty result says that no row could be moved. The content must then stay where the drag
    // put it, 40 past the edge with the usual give, and not jump by a row.
    scroller->SetSwapHandlers([] { return std::optional<Vector2>(); },
                              [] { return std::optional<Vector2>(); });
    DragTo(InView(250, 300), InView(250, 260), 2);
    EXPECT_NEAR(Along(), -CarouselScroller::RubberDelta(40, ViewSize), 1e-3f);
}

TEST_F(Vertical, ScrollToWaitsForTheEndOfTheFrameAndDoesNothingWhileInactive) {
    Rows();
    int called = 0;
    // Rows 0 to 2 stand above it, 3 x 100 units, which is how far the content has to move to bring
    // this row to the top.
    Engine::RectTransform& row = static_cast<Engine::RectTransform&>(*content->GetChild(3));
    scroller->ScrollTo(row, [&] { ++called; });
    EXPECT_EQ(Along(), 0);
    runtime.Step();
    EXPECT_NEAR(Along(), 300, 1e-3f) << "row 3 at the top";
    EXPECT_EQ(called, 1);
    scroller->gameObject().SetActive(false);
    // The request is dropped, not kept for later: after the object is active again neither the
    // callback nor the movement follows.
    scroller->ScrollTo(static_cast<Engine::RectTransform&>(*content->GetChild(0)), [&] { ++called; });
    scroller->gameObject().SetActive(true);
    runtime.RunFrames(2);
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(Along(), 300, 1e-3f);
}

TEST_F(Vertical, ClearGivesPooledViewsBackAndDestroysTheRest) {
    Rows(2);
    Engine::GameObject* parked = Engine::GameObject::Create("parked");
    Engine::GameObject* prefab = Engine::GameObject::Create("pooled item");
    prefab->AddComponent<Engine::RectTransform>();
    Quarvin::Gui::GuiPool::Pool pool(*prefab, parked->transform());
    Engine::GameObject* pooled = &pool.SpawnInParent<Engine::RectTransform>(*content)->gameObject();
    // Both objects are noted before Clear, because afterwards the content has no children through
    // which to find them.
    Engine::GameObject* plain = &content->GetChild(0)->gameObject();
    scroller->Clear();
    EXPECT_EQ(content->childCount(), 0);
    EXPECT_TRUE(plain->IsDestroyed());
    EXPECT_FALSE(pooled->IsDestroyed());
    // A pooled view goes back, switched off, under the transform the pool was given, ready to be
    // used again. A plain row has no pool to return to and is destroyed.
    EXPECT_EQ(&pooled->transform().parent()->gameObject(), parked);
    EXPECT_FALSE(pooled->activeSelf());
}

class Horizontal : public ScrollView<CarouselHorizontalScroller> {};

struct EdgeCase {
    float from, to; // pointer x in the view
    // Negative when the content has moved left. Ten items of 100 in a view of 500 allow places
    // from -500 to 0.
    float along;    // where the content rests while held
};
class HorizontalEdges : public Horizontal, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HorizontalEdges, GiveWayPastEitherEdgeOnly) {
    Build();
    for (int i = 0; i < 10; ++i)
        AddItem(100);
    runtime.Step();
    EXPECT_EQ(content->pivot(), (Vector2{0, 0.5f}));
    DragTo(InView(GetParam().from, 250), InView(GetParam().to, 250), 4);
    EXPECT_NEAR(Along(), GetParam().along, 1e-3f);
    Up(InView(GetParam().to, 250));
    // Time for the spring or the remaining speed to run out. The range is checked and not one
    // exact place, because inertia may carry an inside drag further.
    runtime.RunFrames(120);
    EXPECT_GE(Along(), -500 - 1e-3f);
    EXPECT_LE(Along(), 1e-3f) << "back inside its range";
}

// The last row moves the pointer by -600, which is 100 past the right end at -500. Only that
// excess is softened, just as the 100 past the left edge is in the second row.
INSTANTIATE_TEST_SUITE_P(
    Drags, HorizontalEdges,
    ::testing::Values(EdgeCase{400, 100, -300},                                    // inside
                      EdgeCase{100, 200, CarouselScroller::RubberDelta(100, 500)}, // left edge
                      EdgeCase{450, 0, -450},                                      // inside
                      EdgeCase{480, -120, -500 - CarouselScroller::RubberDelta(100, 500)}));

class Chat : public ScrollView<CarouselChatScroller> {};

// Pivot and anchor both lie at height 0, so the content grows upwards from the bottom of the view,
// the reverse of the vertical list.
TEST_F(Chat, TheContentStandsOnTheBottomEdge) {
    Build();
    AddItem(100);
    runtime.Step();
    EXPECT_EQ(content->pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(content->anchorMax(), (Vector2{0.5f, 0}));
}

TEST_F(Chat, EmptyContentNeverMoves) {
    Build();
    // With no items there is nothing to scroll, so even a speed given directly must not shift the
    // content in any frame.
    scroller->Velocity({0, 500});
    runtime.RunFrames(30);
    EXPECT_EQ(content->anchoredPosition(), Vector2(0));
}

} // namespace
