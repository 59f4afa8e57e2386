/*
 * Checks a recycling vertical list by reading back which records its views show, in what order and
 * at what size. The fixture builds a scroller, then a carousel over it with a counting view
 * factory and two event hooks. A test hands Init a pointer to its own records, then swaps, drags,
 * scrolls or clears. A bound view writes its record's id into its object's name, so the names of
 * the content's children, in sibling order, give the list's order. The callback after a scroll is
 * looked for only once the runtime has stepped. The grid cases at the end repeat this with several
 * views to a row.
 */
#include "CarouselViews.h"
#include "ScrollViewFixture.h"

#include "gui/Carousel/Carousel.h"
#include "gui/Carousel/CarouselVerticalScroller.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace GuiTests;
using Engine::Vector2;
using Quarvin::Gui::Carousel::Carousel;
using Quarvin::Gui::Carousel::CarouselScroller;
using Quarvin::Gui::Carousel::CarouselVerticalScroller;

// A vertical list 400 units long, its views from the test's factory, two extra rows.
class List : public ScrollView<CarouselVerticalScroller> {
protected:
    // The scroller is set to loop inside Build, before the carousel is constructed on it. The
    // hooks are set before a test calls Init, so swaps made by the first scroll are noted too, and
    // a test that wants only its own events clears them first.
    void Make(bool looped = false, Vector2 size = {500, 400}, int extraRows = 2) {
        Build([looped](CarouselVerticalScroller& s, Engine::LayoutGroup&) { s.Looped(looped); }, size);
        list = std::make_unique<Carousel<Record>>(*scroller, views, nullptr, std::nullopt, extraRows);
        list->swapUpdate = [this] { events.push_back("update"); };
        list->swapEnd = [this] { events.push_back("end"); };
    }
    // The ids the content's views show, in sibling order ("-" for a hidden spare).
    std::vector<std::string> Shown() const {
        // "item 12" yields "12". For a name without a space, find gives npos and adding 1 wraps to
        // 0, so the whole name comes out and an active view that was never bound shows up in a
        // failed comparison.
        std::vector<std::string> out;
        for (Engine::Transform* child : content->Children()) {
            const std::string& name = child->gameObject().Name();
            out.push_back(!child->gameObject().activeSelf() ? "-" : name.substr(name.find(' ') + 1));
        }
        return out;
    }
    static std::vector<std::string> Ids(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int id : ids)
            out.push_back(std::to_string(id));
        return out;
    }

    // Members are destroyed in reverse order, so the list goes before the records and the factory
    // it was given.
    RecordViews views{false};
    std::vector<Record> data;
    std::unique_ptr<Carousel<Record>> list;
    std::vector<std::string> events;
};

struct IndexCase {
    int idx, index;
};
class Indexes : public List, public ::testing::WithParamInterface<IndexCase> {};

// The list is not looped here, yet GetIndex wraps in both directions. With five records -6 becomes
// 4 and 12 becomes 2, so a negative index must not keep the sign that the % operator would give
// it.
TEST_P(Indexes, WrapIntoTheList) {
    Make();
    data = Records(5);
    list->Init(&data, false, nullptr, std::nullopt);
    EXPECT_EQ(list->GetIndex(GetParam().idx), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Records, Indexes,
                         ::testing::Values(IndexCase{-1, 4}, IndexCase{7, 2}, IndexCase{-6, 4},
                                           IndexCase{0, 0}, IndexCase{5, 0}, IndexCase{-5, 0},
                                           IndexCase{12, 2}));

struct BuildCase {
    const char* name;
    int records;
    bool looped;
    // Without a value the list is built from the first record and no scroll follows, so the
    // callback stays silent.
    std::optional<int> start;
    std::vector<int> shown; // ids from the first sibling; -1 for a hidden spare
    bool scrolled;          // the callback ran after the scroll
};
class Builds : public List, public ::testing::WithParamInterface<BuildCase> {};

// Records of 100 fill the 400 units with four rows, and two extra rows make six views. The looped
// cases expect seven, with three records before the start one: from record 5 they run from 2 to 8.
TEST_P(Builds, FillTheViewAndTwoRowsMore) {
    Make(GetParam().looped);
    data = Records(GetParam().records);
    bool called = false;
    list->Init(
        &data, false, [&] { called = true; }, GetParam().start);
    std::vector<std::string> expected;
    for (int id : GetParam().shown)
        expected.push_back(id < 0 ? "-" : std::to_string(id));
    // The order is read before the frame runs and the callback's flag after it, so the views must
    // be in place as soon as Init returns.
    EXPECT_EQ(Shown(), expected);
    runtime.Step();
    EXPECT_EQ(called, GetParam().scrolled) << "scrolled at the end of the frame";
    EXPECT_FALSE(Failures());
}

// A start outside a finite list is clamped: 15 shows the last six of ten records and -3 the first
// six, both with a scroll. In a looped list it wraps, so 10 gives the same views as 0. An empty
// list ignores its start and never calls back.
INSTANTIATE_TEST_SUITE_P(
    Lists, Builds,
    ::testing::Values(BuildCase{"FromTheStart", 10, false, std::nullopt, {0, 1, 2, 3, 4, 5}, false},
                      BuildCase{"FromRecord8", 10, false, 8, {4, 5, 6, 7, 8, 9}, true},
                      BuildCase{"LoopedFromTheStart", 10, true, 0, {7, 8, 9, 0, 1, 2, 3}, true},
                      BuildCase{"ShorterThanTheView", 3, false, std::nullopt, {0, 1, 2}, false},
                      BuildCase{"OneOverTheView", 5, false, std::nullopt, {0, 1, 2, 3, 4}, false},
                      BuildCase{"StartPastTheEnd", 10, false, 15, {4, 5, 6, 7, 8, 9}, true},
                      BuildCase{"StartBeforeTheFirst", 10, false, -3, {0, 1, 2, 3, 4, 5}, true},
                      BuildCase{"LoopedStartPastTheEnd", 10, true, 10, {7, 8, 9, 0, 1, 2, 3}, true},
                      BuildCase{"LoopedFromRecord5", 10, true, 5, {2, 3, 4, 5, 6, 7, 8}, true},
                      BuildCase{"Empty", 0, false, 2, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(List, ANullListIsReportedAndBuildsNothing) {
    Make();
    list->Init(nullptr, false, nullptr, 0);
    EXPECT_EQ(Errors("Null argument: data"), 1);
    EXPECT_EQ(content->childCount(), 0);
}

TEST_F(List, CalcSizeAddsTheFirstViewOfEachRowAndTheSpacingBetween) {
    // At 1000 units the view is taller than the three records together, which is why
    // ScrollVolumeFilled must be false below.
    Make(false, {500, 1000});
    static_cast<Engine::VerticalLayoutGroup*>(content->gameObject().GetComponent<Engine::LayoutGroup>())
        ->spacing(10);
    // The carousel is made anew so that it is constructed with the spacing already in place, and
    // with no extra rows. This one has no event hooks.
    list = std::make_unique<Carousel<Record>>(*scroller, views, nullptr, std::nullopt, 0);
    data = {{0, 100}, {1, 120}, {2, 80}};
    list->Init(&data, false, nullptr, std::nullopt);
    // Three lengths and two gaps: 100 + 120 + 80 + 2 * 10 = 320.
    EXPECT_FLOAT_EQ(list->CalcSize(), 320);
    EXPECT_FALSE(list->ScrollVolumeFilled());
}

// A swap that finds no further record returns nullopt and leaves the views alone. The events still
// differ by direction: forward raises both, backward only the update.
TEST_F(List, AtTheEndsOfAFiniteListSwapsMoveNothing) {
    Make();
    data = Records(10);
    list->Init(&data, false, nullptr, 9);
    runtime.Step();
    ASSERT_EQ(Shown(), Ids({4, 5, 6, 7, 8, 9}));
    events.clear(); // the scroll to record 9 found the end
    EXPECT_EQ(list->SwapForward(), std::nullopt);
    EXPECT_EQ(events, (std::vector<std::string>{"update", "end"}));
    list->Clear();
    events.clear();
    // The events were cleared before this Init, so the single "update" expected below also proves
    // that a build without a start index raises none.
    list->Init(&data, false, nullptr, std::nullopt);
    EXPECT_EQ(list->SwapBackward(), std::nullopt);
    EXPECT_EQ(events, std::vector<std::string>{"update"});
    EXPECT_EQ(Shown(), Ids({0, 1, 2, 3, 4, 5}));
}

TEST_F(List, ForwardAndBackwardSwapsMoveARowAndRebindIt) {
    Make();
    data = Records(10);
    list->Init(&data, false, nullptr, std::nullopt);
    // The result is the size of the row that moved, here one view of 100 by 100.
    EXPECT_EQ(list->SwapForward(), (std::optional<Vector2>{{100, 100}}));
    EXPECT_EQ(Shown(), Ids({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->GetFirstIndex(), 1);
    // Three more swaps bring the last view to record 9, the end of the list, so a fifth would move
    // nothing.
    list->SwapForward();
    list->SwapForward();
    list->SwapForward();
    EXPECT_EQ(Shown(), Ids({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(list->SwapBackward(), (std::optional<Vector2>{{100, 100}}));
    EXPECT_EQ(Shown(), Ids({3, 4, 5, 6, 7, 8}));
    // Four swaps forward and one backward, with one update for each.
    EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 5);
    EXPECT_EQ(views.made, 6) << "no view made after the first build";
}

TEST_F(List, DraggingThroughALongListShowsEveryRecordInOrderWithTheSameViews) {
    Make();
    data = Records(30);
    list->Init(&data, false, nullptr, std::nullopt);
    runtime.Step();
    std::vector<int> firsts;
    for (int drag = 0; drag < 10; ++drag) {
        // A drag covers 300 units, or three rows of 100. Ten of them could pass 30 rows, but the
        // first index cannot exceed 24, since the six views then show 24 to 29.
        Up(DragTo(InView(250, 50), InView(250, 350), 10));
        runtime.RunFrames(5);
        firsts.push_back(*list->GetFirstIndex());
        const std::vector<std::string> shown = Shown();
        // stoi throws on "-" and "unbound", so this loop also requires that no view is hidden or
        // left without a record.
        for (std::size_t i = 1; i < shown.size(); ++i)
            ASSERT_EQ(std::stoi(shown[i]), std::stoi(shown[0]) + static_cast<int>(i))
                << "in order after drag " << drag;
    }
    // Equal neighbours count as sorted, so drags that no longer move the list at its end are
    // allowed.
    EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end()));
    EXPECT_GE(firsts.back(), 20) << "reached the end part of the list";
    EXPECT_EQ(views.made, 6);
}

TEST_F(List, ScrollToARecordNotShownRebuildsAroundItAndALoopedListGetsThere) {
    Make(true);
    data = Records(20);
    list->Init(&data, false, nullptr, 0);
    runtime.Step();
    bool called = false;
    // Started at 0, the looped list shows only records near it, from 17 round to 3, so there is no
    // view for record 12 until ScrollTo rebuilds. The rectangle it returns must still belong to
    // that record after the frame.
    Engine::RectTransform* rect = list->ScrollTo(data[12], [&] { called = true; });
    ASSERT_NE(rect, nullptr);
    runtime.Step();
    EXPECT_TRUE(called) << "the scroll ended";
    EXPECT_EQ(rect->gameObject().Name(), "item 12");
    EXPECT_EQ(list->ScrollTo({99, 100}, nullptr), nullptr) << "not in the list";
}

TEST_F(List, RefreshingRebindsOnlyTheViewsOfTheRecordsAsked) {
    Make();
    data = Records(10);
    list->Init(&data, false, nullptr, std::nullopt);
    // Records compare by id alone. The call must both write the new record into the test's vector
    // and rebind the view that showed the old one.
    list->ReplaceData(data[2], {42, 100});
    EXPECT_EQ(data[2].id, 42);
    EXPECT_EQ(Shown(), Ids({0, 1, 42, 3, 4, 5}));
    // No record has id 77, so this replacement has nothing to match.
    list->ReplaceData({77, 100}, {78, 100});
    data[3].length = 150;
    list->UpdateItem(data[3]);
    EXPECT_NEAR(static_cast<Engine::RectTransform&>(*content->GetChild(3)).sizeDelta().y, 150, 1e-3f);
    data[4].length = 50; // changed in place: the view still holds the old copy until refreshed
    // A view stores its record by value and this refresh binds that stored copy again, so the 50
    // written into the vector does not reach the view and its height stays 100.
    list->UpdateCurrentItems();
    EXPECT_NEAR(static_cast<Engine::RectTransform&>(*content->GetChild(4)).sizeDelta().y, 100, 1e-3f)
        << "each view keeps its own record";
}

TEST_F(List, ClearItemsGivesPooledViewsBackDestroysTheOthersAndDisposesEveryBoundView) {
    Make();
    Engine::GameObject* parked = Engine::GameObject::Create("parked");
    Engine::GameObject* prefab = Engine::GameObject::Create("pooled view");
    // The factory gives a size only to plain views. A pooled one keeps the prefab's width, as
    // binding sets just the length.
    prefab->AddComponent<Engine::RectTransform>()->sizeDelta(Vector2(100));
    Quarvin::Gui::GuiPool::Pool pool(*prefab, parked->transform());
    data = Records(10);
    list->Init(&data, false, nullptr, std::nullopt); // six plain views
    views.UsePool(&pool);
    list->SwapForward(); // no new view: rebinds one
    // These references outlive the objects: right after ClearItems they still reach an object
    // marked destroyed, and after the next frame they test as false.
    std::vector<Engine::Ref<Engine::GameObject>> plain;
    for (Engine::Transform* child : content->Children())
        plain.emplace_back(&child->gameObject());
    list->ClearItems();
    // Builds again from the records given to Init. The factory now has a pool, so these six views
    // must end up under "parked" when cleared instead of being destroyed.
    list->InitItems(std::nullopt, nullptr, false); // six pooled views
    list->ClearItems();
    // Six plain and six pooled views, each disposed once. The swap in between rebinds a view
    // without disposing it.
    EXPECT_EQ(views.disposed, 12);
    EXPECT_EQ(content->childCount(), 0);
    for (const auto& view : plain)
        EXPECT_TRUE(view->IsDestroyed());
    EXPECT_EQ(parked->transform().childCount(), 6) << "the pooled views went back";
    runtime.Step();
    for (const auto& view : plain)
        EXPECT_FALSE(view) << "gone at the end of the frame";
}

struct GridCase {
    float across;
    Engine::GridLayoutGroup::Constraint constraint;
    int perRow;
};
class GridRows : public ScrollView<CarouselVerticalScroller>,
                 public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridRows, HoldAsManyViewsAsTheGridPlaces) {
    Build(
        [](CarouselVerticalScroller&, Engine::LayoutGroup& group) {
            // The cast relies on the last argument of Build, which asks for a grid in place of the
            // vertical group.
            auto& grid = static_cast<Engine::GridLayoutGroup&>(group);
            grid.cellSize({100, 100});
            grid.spacing({10, 10});
            grid.constraint(GetParam().constraint);
            // Set for the Flexible cases too, which must ignore it and go by the width.
            grid.constraintCount(4);
        },
        {GetParam().across, 400}, true);
    RecordViews factory(false);
    Carousel<Record> grid(*scroller, factory, nullptr, std::nullopt, 1);
    std::vector<Record> records = Records(40);
    grid.Init(&records, false, nullptr, std::nullopt);
    // Rows of 100 with 10 between: four rows fill 400 and one more row is made.
    EXPECT_EQ(content->childCount(), 5 * GetParam().perRow);
    // The moved row is reported with the spacing included, 100 + 10 on both axes. One swap moves a
    // whole row, so the first index advances by the number of views in it.
    EXPECT_EQ(grid.SwapForward(), (std::optional<Vector2>{{110, 110}}));
    EXPECT_EQ(grid.GetFirstIndex(), GetParam().perRow);
}

using Constraint = Engine::GridLayoutGroup::Constraint;
// Three cells need 3 * 100 + 2 * 10 = 320 units, so 319 holds only two. A fixed column count
// places four even though they do not fit in 320.
INSTANTIATE_TEST_SUITE_P(Widths, GridRows,
                         ::testing::Values(GridCase{320, Constraint::Flexible, 3}, // three fit exactly
                                           GridCase{321, Constraint::Flexible, 3},
                                           GridCase{319, Constraint::Flexible, 2},
                                           GridCase{320, Constraint::FixedColumnCount, 4}));

} // namespace
