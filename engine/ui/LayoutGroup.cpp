/*
 * Computes how much space a group's children need, then gives each child its place in a row, a
 * column or a grid. The horizontal calculation gathers the children and the later steps reuse that
 * list. Each calculation stores totals, which the size getters report to a parent group and which
 * the row and column code reads back when placing. A pass therefore has to go in order: horizontal
 * input, horizontal layout, vertical input, vertical layout. Rows and columns share one pair of
 * methods, told apart by isVertical; the grid places both axes in its vertical step.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiObjects.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

ENGINE_REGISTER(RectOffset);
ENGINE_REGISTER(HorizontalLayoutGroup);
ENGINE_REGISTER(VerticalLayoutGroup);
ENGINE_REGISTER(GridLayoutGroup);

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

// ---- LayoutGroup

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

// The rebuilder lists controllers by plain pointer, so the entry made here has to be taken out by
// OnDisable before the group goes away.
void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

RectTransform& LayoutGroup::rectTransform() const {
    return Detail::EnsureRectTransform(gameObject());
}

// Has to run first in a pass: the list is rebuilt only here, and its pointers serve until the next
// pass. Children left out take up neither space nor spacing.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _children.clear();
    for (Transform* child : transform().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject().activeSelf() || rect->IsDestroyed()) continue;
        if (!LayoutUtility::IgnoresLayout(*rect)) _children.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFractionFromTop(_childAlignment);
}

// The alignment fraction splits what content and padding leave over. Width 300, padding 10 left
// and 20 right, content 170: the surplus is 100, so a fraction of 0.5 starts at 10 + 50 = 60.
// Content that is too large makes the surplus negative, and a fraction above 0 then moves the
// start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float surplus = rectTransform().rect().size()[axis] - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// For children the group places but does not size: their sizeDelta is passed on as the size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

// ---- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child neither shrinks nor grows, so its present size is both its min and
        // its preferred.
        min = preferred = child.sizeDelta()[axis];
        flexible = 0;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size. A
    // flexible value above 1 is kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const auto padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the measured axis is not the one the children follow: width in a column, height in
    // a row. There the largest child decides; along the line the sizes add up.
    const bool acrossTheLine = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (acrossTheLine) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, one more than there are gaps. Children of 50 and 70 with spacing
    // 10 and padding 20 give 20 + 60 + 80 - 10 = 150. An empty group keeps just its padding.
    if (!acrossTheLine && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// Needs CalcAlongAxis to have run for the same axis in this pass, since it reads the stored
// totals. The group's own size has to be set by then as well.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth() : childControlHeight();
    const float alignment = GetAlignmentOnAxis(axis);
    const auto padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();

    if (isVertical != (axis == 1)) {
        const float inner = size - padding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With 180 inside the padding, min 50 and preferred 100, a child gets 100, or the full
            // 180 if it is flexible.
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            // An uncontrolled child is aligned inside its slot: a slot of 180, a child of 100 and
            // a fraction of 0.5 shift it by 40.
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    float flexibleShare = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With no flexible child to take the surplus, the alignment moves the whole line; padding
        // comes off because GetStartOffset adds it again. Otherwise the surplus is shared by
        // flexible units: 100 over a total of 2 gives 50 a unit.
        if (totalFlexible == 0)
            position = GetStartOffset(axis, totalPreferred - padding);
        else
            flexibleShare = surplus / totalFlexible;
    }
    // 0 puts the children at min, 1 at preferred. Totals of 100 and 200 in a size of 150 give 0.5,
    // so a child with min 40 and preferred 80 gets 60. Equal totals would divide by zero; 0 serves
    // there, as each child's min and preferred then match. In less than the total min, children
    // stay at min and run past the end.
    const float minToPreferred =
        totalMin == totalPreferred ? 0
                                   : std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (controlSize)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        // Steps by the slot, even when an uncontrolled child has another size.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Fills the child list that CalcAlongAxis sums over, so it has to come first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

// The row's steps with isVertical set, which makes width the axis across the line and height the
// one along it.
void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// ---- GridLayoutGroup

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startCorner", &GridLayoutGroup::_startCorner)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

namespace {
// Division rounded up, for a positive b: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
// How many cells of `cell` plus `spacing` fit in `space` (at least one).
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have n - 1 gaps, hence the extra spacing: (320 + 10) / (100 + 10) = 3. The 0.001
    // keeps float error from costing a cell on an exact fit.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    // Without a constraint the grid can shrink to one column but prefers about as many columns as
    // rows: 10 children give ceil(3.16) = 4.
    int minColumns = 1,
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    if (_constraint == Constraint::FixedColumnCount)
        minColumns = preferredColumns = _constraintCount;
    else if (_constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = std::max(1, CeilDiv(count, _constraintCount));
    const auto width = [&](int columns) {
        return static_cast<float>(_padding.horizontal()) +
               (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    // Without a constraint the columns are counted from the present width, so the horizontal
    // layout of the parents has to be done before this.
    int rows;
    if (_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount)
        rows = _constraintCount;
    else
        rows = CeilDiv(count,
                       CellsThatFit(rectTransform().rect().width - static_cast<float>(_padding.horizontal()),
                                    _cellSize.x, _spacing.x));
    const float height = static_cast<float>(_padding.vertical()) +
                         (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

// A fixed count settles one direction and the number of children the other; without a constraint
// both come from the rectangle alone.
void GridLayoutGroup::CellCounts(int count, int& across, int& down) const {
    const Vector2 size = rectTransform().rect().size();
    if (_constraint == Constraint::FixedColumnCount) {
        across = _constraintCount;
        down = std::max(1, CeilDiv(count, across));
    } else if (_constraint == Constraint::FixedRowCount) {
        down = _constraintCount;
        across = std::max(1, CeilDiv(count, down));
    } else {
        across = CellsThatFit(size.x - static_cast<float>(_padding.horizontal()), _cellSize.x, _spacing.x);
        down = CellsThatFit(size.y - static_cast<float>(_padding.vertical()), _cellSize.y, _spacing.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(rectChildren().size());
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) return;
    int across, down;
    CellCounts(count, across, down);
    const bool byRows = _startAxis == Axis::Horizontal;
    const int perLine = byRows ? across : down;
    // Only cells in use are measured, so empty ones do not shift the alignment. Filling by rows, 5
    // children with 3 across and room for 4 down use 3 by 2 cells; cells of 100 with spacing 10
    // then need 320 by 210.
    const int usedAcross =
        byRows ? std::clamp(across, 1, count) : std::clamp(across, 1, CeilDiv(count, perLine));
    const int usedDown = byRows ? std::clamp(down, 1, CeilDiv(count, perLine)) : std::clamp(down, 1, count);
    const Vector2 required(
        static_cast<float>(usedAcross) * _cellSize.x + static_cast<float>(usedAcross - 1) * _spacing.x,
        static_cast<float>(usedDown) * _cellSize.y + static_cast<float>(usedDown - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = byRows ? i % perLine : i / perLine;
        int y = byRows ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 3 across, the child at index 3 falls on x 0, y 1 and
        // moves to x 2.
        if (fromRight) x = usedAcross - 1 - x;
        if (fromBottom) y = usedDown - 1 - y;
        RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

} // namespace Engine
