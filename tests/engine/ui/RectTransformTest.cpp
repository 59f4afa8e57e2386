/*
 * Checks the arithmetic that ties anchors, pivot, size and offsets to a rectangle and its local
 * position, in both directions. The fixture's parent stands at the origin with its pivot at the
 * centre, so its space and world space agree and expected corners can be worked out by hand. Tests
 * set some properties and read back others that depend on them, with no layout pass between. The
 * last two cover swapping a plain transform for a rectangle and turning screen points into local
 * ones on an overlay canvas.
 */
#include "UiFixture.h"

#include "engine/ui/RectTransform.h"

#include <glm/gtc/epsilon.hpp>

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Each component may differ by up to 0.001, which absorbs float rounding in the anchor arithmetic.
bool Near(Vector2 a, Vector2 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}
bool Near(Vector3 a, Vector3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// A 400 x 300 parent whose pivot sits at its centre, so its rectangle runs from (-200, -150).
class RectMaths : public UiTest {
protected:
    RectTransform& Parent() {
        auto* rect = GameObject::Create("parent")->AddComponent<RectTransform>();
        // The size is set through sizeDelta alone: with no parent rectangle to stretch over, it is
        // the whole size.
        rect->sizeDelta(Vector2(400, 300));
        return *rect;
    }
    RectTransform& Child(RectTransform& parent) {
        return *GameObject::Create("child", &parent)->AddComponent<RectTransform>();
    }
};

// What is set on the child and what should be read back. The rect is relative to the child's own
// pivot, so its x and y are zero or negative here; localPosition is where that pivot lies in the
// 400 x 300 parent.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;             // expected, in the child's own space
    Vector2 localPosition; // expected pivot position in the parent's space
};

class Placement : public RectMaths, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, RectAndLocalPositionFollowAnchorsAndPivot) {
    const PlacementCase& c = GetParam();
    RectTransform& child = Child(Parent());
    child.anchorMin(c.anchorMin);
    child.anchorMax(c.anchorMax);
    child.pivot(c.pivot);
    child.sizeDelta(c.sizeDelta);
    child.anchoredPosition(c.anchoredPosition);

    const Rect r = child.rect();
    EXPECT_TRUE(Near(r.position(), c.rect.position())) << r.x << ", " << r.y;
    EXPECT_TRUE(Near(r.size(), c.rect.size())) << r.width << " x " << r.height;
    const Vector3 local = child.localPosition();
    EXPECT_TRUE(Near(Vector2(local.x, local.y), c.localPosition)) << local.x << ", " << local.y;
}

// The parent's edges are at -200 and 200 across, -150 and 150 up. CornerPivotAtTopRightAnchor: the
// anchor is at (200, 150), and 5 in both ways gives (195, 145). StretchedWithInset: sizeDelta is
// added to the span between the anchors, so 400 - 20 = 380 and 300 - 10 = 290.
// StretchedAcrossPinnedToBottom: the height comes from sizeDelta alone, and -150 + 30 = -120.
// PivotShiftsTheRect: a quarter of 400 from the left edge is -100, and a pivot at the top left
// puts the rect below it, at y = -40.
INSTANTIATE_TEST_SUITE_P(AnchorsAndPivots, Placement,
                         ::testing::Values(PlacementCase{"Centred",
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {10, 20},
                                                         {100, 50},
                                                         {-50, -25, 100, 50},
                                                         {10, 20}},
                                           PlacementCase{"CornerPivotAtTopRightAnchor",
                                                         {1, 1},
                                                         {1, 1},
                                                         {1, 1},
                                                         {-5, -5},
                                                         {80, 40},
                                                         {-80, -40, 80, 40},
                                                         {195, 145}},
                                           PlacementCase{"StretchedWithInset",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {-20, -10},
                                                         {-190, -145, 380, 290},
                                                         {0, 0}},
                                           PlacementCase{"StretchedAcrossPinnedToBottom",
                                                         {0, 0},
                                                         {1, 0},
                                                         {0.5f, 0},
                                                         {0, 30},
                                                         {0, 60},
                                                         {-200, 0, 400, 60},
                                                         {0, -120}},
                                           PlacementCase{"PivotShiftsTheRect",
                                                         {0.25f, 0.5f},
                                                         {0.25f, 0.5f},
                                                         {0, 1},
                                                         {0, 0},
                                                         {40, 40},
                                                         {0, -40, 40, 40},
                                                         {-100, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectMaths, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform& child = Child(Parent());
    child.anchorMin(Vector2(0));
    child.anchorMax(Vector2(1));
    // With the anchors on the parent's corners, offsetMin is the gap at the lower left and
    // offsetMax, negative when inside, the gap at the upper right.
    child.offsetMin(Vector2(10, 20));
    child.offsetMax(Vector2(-30, -40));
    EXPECT_TRUE(Near(child.offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(child.offsetMax(), {-30, -40}));
    // 400 - 10 - 30 = 360 across and 300 - 20 - 40 = 240 up.
    EXPECT_TRUE(Near(child.rect().size(), {360, 240}));
    const auto corners = child.GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {-190, -130, 0})) << "bottom left: 10 and 20 in from the parent's corner";
    EXPECT_TRUE(Near(corners[2], {170, 110, 0})) << "top right: 30 and 40 in";

    // The setter has to change size and position together; changing the size alone would grow the
    // rectangle about its pivot and move the lower corner.
    child.offsetMax(Vector2(0));
    EXPECT_TRUE(Near(child.offsetMin(), {10, 20})) << "setting the upper corner keeps the lower one";
}

TEST_F(RectMaths, ParentResizeKeepsAnchoredPositionAndMovesTheChild) {
    RectTransform& parent = Parent();
    RectTransform& child = Child(parent);
    child.anchorMin(Vector2(1, 0.5f));
    child.anchorMax(Vector2(1, 0.5f));
    child.anchoredPosition(Vector2(-10, 0));
    // The anchor lies on the right edge at 200, and 10 to its left is 190.
    EXPECT_NEAR(child.localPosition().x, 190, 1e-3f);

    // The right edge moves from 200 to 300. The anchored position is what stays fixed, so the
    // local one has to be worked out again from the parent's new size, with no frame or rebuild in
    // between.
    parent.sizeDelta(Vector2(600, 300));
    EXPECT_TRUE(Near(child.anchoredPosition(), {-10, 0}));
    EXPECT_NEAR(child.localPosition().x, 290, 1e-3f) << "still 10 in from the right edge";
}

TEST_F(RectMaths, MovingTheTransformDirectlyIsReadBackAsAnchoredPosition) {
    RectTransform& child = Child(Parent());
    child.anchorMin(Vector2(0));
    child.anchorMax(Vector2(0));
    child.localPosition(Vector3(-150, -100, 5));
    // -150 - (-200) = 50 across and -100 - (-150) = 50 up.
    EXPECT_TRUE(Near(child.anchoredPosition(), {50, 50}))
        << "measured from the lower-left anchor at (-200, -150)";
    EXPECT_EQ(child.localPosition().z, 5) << "depth is left alone";
}

TEST_F(RectMaths, InsetFromAnEdgeAnchorsToThatEdge) {
    RectTransform& child = Child(Parent());
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    // Each call settles one axis and must leave the other as it was; the corner and the size below
    // check both axes after both calls.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 70);
    const auto corners = child.GetWorldCorners();
    // The left edge at -200 plus 5 is -195, and the top edge at 150 less 15 is 135.
    EXPECT_TRUE(Near(corners[1], {-195, 135, 0})) << "top left corner 5 from the left, 15 from the top";
    EXPECT_TRUE(Near(child.rect().size(), {70, 50}));
    child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(child.rect().width, 120, 1e-4f);
}

TEST_F(RectMaths, AddingARectTransformReplacesThePlainOneInPlace) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", &parent->transform());
    GameObject* child = GameObject::Create("child", &object->transform());
    // Placed before the swap, so that the test can see the position carried over into the new
    // transform.
    object->transform().localPosition(Vector3(3, 4, 5));
    auto* rect = object->AddComponent<RectTransform>();
    // The object now hands out a different transform, so it is fetched again here. The links up to
    // the parent and down to the child have to be carried across.
    EXPECT_EQ(&object->transform(), rect);
    EXPECT_EQ(rect->parent(), &parent->transform());
    EXPECT_EQ(&child->transform().parent()->gameObject(), object);
    EXPECT_TRUE(Near(rect->anchoredPosition(), {3, 4})) << "a plain parent counts as size zero";
}

TEST_F(RectMaths, ScreenPointToLocalPointOnAnOverlay) {
    Engine::Canvas& canvas = MakeCanvas("overlay");
    RectTransform& box = MakeAt("box", canvas.transform(), {100, 200}, {50, 40});
    // Brings the canvas up to date before the box is measured, as no frame has run since it was
    // made.
    Engine::Canvas::ForceUpdateCanvases();
    Vector2 local;
    ASSERT_TRUE(
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {110, 230}, nullptr, local));
    // The box starts at (100, 200) and its local origin is that lower-left corner, so (110, 230)
    // becomes (10, 30).
    EXPECT_TRUE(Near(local, {10, 30}));
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(box, {149, 239}, nullptr));
    // The box ends at 150 across; 149 and 151 test either side of that edge.
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(box, {151, 239}, nullptr));
}

} // namespace
