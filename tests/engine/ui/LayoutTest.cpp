/*
 * Checks how layout groups, size fitters and layout elements place and size rectangles under a
 * canvas. Each test builds a small tree, changes properties and then forces a rebuild before it
 * reads any geometry, because a change moves nothing until a layout pass runs. The last test shows
 * that an ordinary frame runs such a pass as well. Positions are read as offsets from the parent's
 * top-left corner, so the expected numbers follow from padding, sizes and spacing.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using Engine::ContentSizeFitter;
using Engine::LayoutElement;
using Engine::RectOffset;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::LayoutRebuilder::ForceRebuildLayoutImmediate;

namespace {

class Layouts : public UiTest {
protected:
    // A child asking for a preferred size (and flexible space when given).
    RectTransform& Item(RectTransform& parent, Vector2 preferred, float flexibleWidth = -1) {
        // Starts at 1 x 1, so any other size read later was given by the layout.
        RectTransform& item = MakeAt("item", parent, {0, 0}, {1, 1});
        auto* e = item.gameObject().AddComponent<LayoutElement>();
        e->preferredWidth(preferred.x);
        e->preferredHeight(preferred.y);
        e->flexibleWidth(flexibleWidth);
        return item;
    }
    // Where the item's lower-left corner is, in its parent's rectangle measured from the top-left.
    static Vector2 FromTopLeft(RectTransform& item) {
        // The cast is unchecked: the item's parent has to carry a RectTransform.
        auto& parent = static_cast<RectTransform&>(*item.parent());
        const auto corners = item.GetWorldCorners();
        const auto parentCorners = parent.GetWorldCorners();
        // Corner 1 is the top left. The y difference is taken the other way round so that it grows
        // downwards: an item 10 below the parent's top gives 10.
        return {corners[1].x - parentCorners[1].x, parentCorners[1].y - corners[1].y};
    }
    Engine::Canvas& canvas = MakeCanvas("canvas");
};

TEST_F(Layouts, HorizontalGroupPlacesChildrenInARowWithPaddingAndSpacing) {
    RectTransform& row = MakeAt("row", canvas.transform(), {0, 0}, {300, 100});
    auto* group = row.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    group->padding(RectOffset{10, 10, 10, 10});
    group->spacing(5);
    group->childForceExpandWidth(false);
    RectTransform& a = Item(row, {50, 30});
    RectTransform& b = Item(row, {100, 30});
    RectTransform& c = Item(row, {50, 30});
    ForceRebuildLayoutImmediate(row);

    // Each place is the one before plus its width and the spacing: 10 + 50 + 5 = 65, then 65 + 100
    // + 5 = 170. Heights are the row's 100 less 10 of padding above and below.
    EXPECT_EQ(FromTopLeft(a), Vector2(10, 10));
    EXPECT_EQ(FromTopLeft(b), Vector2(65, 10));
    EXPECT_EQ(FromTopLeft(c), Vector2(170, 10));
    EXPECT_EQ(b.rect().size(), Vector2(100, 80)) << "heights stretch to the row";
    EXPECT_EQ(group->preferredWidth(), 20 + 50 + 5 + 100 + 5 + 50);

    group->childForceExpandWidth(true);
    ForceRebuildLayoutImmediate(row);
    // The row is 300 wide and the children, padding and spacing ask for 230, which leaves 70 to
    // share out.
    EXPECT_NEAR(a.rect().width, 50 + 70.0f / 3, 1e-4f) << "the 70 left over is shared by the three";
    b.gameObject().SetActive(false);
    ForceRebuildLayoutImmediate(row);
    // With the middle child inactive its spacing goes too: the third item starts one gap of 5
    // after the first.
    EXPECT_EQ(FromTopLeft(c).x, 10 + a.rect().width + 5) << "inactive children take no place";
}

TEST_F(Layouts, FlexibleChildrenTakeTheSpaceLeftInProportion) {
    RectTransform& row = MakeAt("row", canvas.transform(), {0, 0}, {400, 50});
    auto* group = row.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    group->childForceExpandWidth(false);
    RectTransform& fixed = Item(row, {100, 50});
    RectTransform& one = Item(row, {0, 50}, 1);
    RectTransform& three = Item(row, {0, 50}, 3);
    // The fixed item takes its 100 of the 400, and the 300 left is split 1 to 3 into 75 and 225.
    // Forced expansion is off, so the fixed item gets no share.
    ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(fixed.rect().width, 100);
    EXPECT_EQ(one.rect().width, 75);
    EXPECT_EQ(three.rect().width, 225);
}

TEST_F(Layouts, VerticalGroupWithAFitterGrowsWithItsLabels) {
    RectTransform& column = MakeAt("column", canvas.transform(), {0, 0}, {200, 10});
    auto* group = column.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group->spacing(4);
    // The group works out the height its children need and the fitter applies it to the column,
    // which starts at only 10 high.
    column.gameObject().AddComponent<ContentSizeFitter>()->verticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    auto& first = MakeAt<Engine::Text>("first", column, {0, 0}, {200, 10});
    auto& second = MakeAt<Engine::Text>("second", column, {0, 0}, {200, 10});
    first.text("Money");
    second.text("Power\nLevel");
    ForceRebuildLayoutImmediate(column);
    // Heights are taken from the labels themselves, so the check does not depend on the font's
    // measurements. The second label has two lines.
    EXPECT_NEAR(column.rect().height, first.preferredHeight() + 4 + second.preferredHeight(), 1e-3f);
    EXPECT_NEAR(FromTopLeft(second.rectTransform()).y, first.preferredHeight() + 4, 1e-3f);
}

TEST_F(Layouts, GridFillsRowsFromTheChosenCorner) {
    RectTransform& grid = MakeAt("grid", canvas.transform(), {0, 0}, {200, 200});
    auto* group = grid.gameObject().AddComponent<Engine::GridLayoutGroup>();
    group->cellSize(Vector2(50, 40));
    group->spacing(Vector2(10, 5));
    group->constraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    group->constraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeAt("cell", grid, {0, 0}, {1, 1}));
    ForceRebuildLayoutImmediate(grid);
    // Cells fill row by row, two to a row. Cell 1 starts at 50 + 10 = 60 across; cell 4 opens the
    // third row at 2 * (40 + 5) = 90 down.
    EXPECT_EQ(FromTopLeft(*cells[1]), Vector2(60, 0));
    EXPECT_EQ(FromTopLeft(*cells[4]), Vector2(0, 90));
    EXPECT_EQ(cells[3]->rect().size(), Vector2(50, 40));
    // Five cells in two columns need three rows, the last one half full.
    EXPECT_EQ(group->preferredHeight(), 3 * 40 + 2 * 5);

    group->startCorner(Engine::GridLayoutGroup::Corner::UpperRight);
    ForceRebuildLayoutImmediate(grid);
    // Only the order within the block changes. The two columns are 110 wide and stay at the left
    // of the 200-wide grid, so the first cell is at 60 and not at 150.
    EXPECT_EQ(FromTopLeft(*cells[0]), Vector2(60, 0)) << "the first cell is at the right of two columns";
}

TEST_F(Layouts, AFittedLabelFollowsItsTextOnRebuildAndEveryFrame) {
    auto& money = MakeAt<Engine::Text>("money", canvas.transform(), {0, 0}, {10, 30});
    money.gameObject().AddComponent<ContentSizeFitter>()->horizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    money.text("100");
    ForceRebuildLayoutImmediate(money.rectTransform());
    const float narrow = money.rectTransform().rect().width;
    EXPECT_NEAR(narrow, money.preferredWidth(), 1e-3f);
    money.text("100000");
    // Exact equality is meant here: without a pass the width must be the very same value.
    EXPECT_EQ(money.rectTransform().rect().width, narrow) << "nothing moves until a layout pass";
    runtime.Step();
    EXPECT_NEAR(money.rectTransform().rect().width, money.preferredWidth(), 1e-3f)
        << "the canvas update lays out";
    // Makes sure the two texts really differ in width; otherwise the check above could pass with a
    // label that never grew.
    EXPECT_GT(money.rectTransform().rect().width, narrow * 1.5f);
}

} // namespace
