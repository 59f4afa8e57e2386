#pragma once
// Layout groups place and size the active children of their rect transform; children that
// ignore layout are left alone. A group is itself a layout element: its sizes are what its
// children need. Layout runs before every canvas update, and at once through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine {

struct RectOffset {
    ENGINE_RECORD(RectOffset)
public:
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void Describe(TypeBuilder<RectOffset>& type);
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
    ENGINE_TYPE(LayoutGroup, Behaviour)
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    RectOffset padding() const { return _padding; }
    void padding(const RectOffset& value) { _padding = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void childAlignment(TextAnchor value) { _childAlignment = value; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin.x; }
    float preferredWidth() const override { return _totalPreferred.x; }
    float flexibleWidth() const override { return _totalFlexible.x; }
    float minHeight() const override { return _totalMin.y; }
    float preferredHeight() const override { return _totalPreferred.y; }
    float flexibleHeight() const override { return _totalFlexible.y; }

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& rectTransform() const;
    // The children laid out this pass (gathered by CalculateLayoutInputHorizontal).
    const std::vector<RectTransform*>& rectChildren() const { return _children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner, at `position` from it along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> _children;
    Vector2 _totalMin{0}, _totalPreferred{0}, _totalFlexible{0};
};

// Children in a row (horizontal) or a column (vertical), with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float spacing() const { return _spacing; }
    void spacing(float value) { _spacing = value; }
    // Whether the group sets the children's sizes, or only places them.
    bool childControlWidth() const { return _childControlWidth; }
    void childControlWidth(bool value) { _childControlWidth = value; }
    bool childControlHeight() const { return _childControlHeight; }
    void childControlHeight(bool value) { _childControlHeight = value; }
    // Whether children share the space left over.
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void childForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void childForceExpandHeight(bool value) { _childForceExpandHeight = value; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float _spacing = 0;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in equal cells, filling rows (or columns) from a corner.
class GridLayoutGroup final : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    Vector2 cellSize() const { return _cellSize; }
    void cellSize(Vector2 value) { _cellSize = value; }
    Vector2 spacing() const { return _spacing; }
    void spacing(Vector2 value) { _spacing = value; }
    Corner startCorner() const { return _startCorner; }
    void startCorner(Corner value) { _startCorner = value; }
    Axis startAxis() const { return _startAxis; }
    void startAxis(Axis value) { _startAxis = value; }
    Constraint constraint() const { return _constraint; }
    void constraint(Constraint value) { _constraint = value; }
    int constraintCount() const { return _constraintCount; }
    void constraintCount(int value) { _constraintCount = value < 1 ? 1 : value; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    // Places every cell (both axes: the rows depend on the width set before).
    void SetLayoutVertical() override;

private:
    // Cells across and down for `count` children in the current rectangle.
    void CellCounts(int count, int& across, int& down) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine
