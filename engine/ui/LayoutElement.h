#pragma once
// Sizes that layout groups and size fitters read from an element, and the component that sets
// them by hand. Each size is -1 when the element has no say; among several sources on one
// object the one with the highest priority that has a say wins (a LayoutElement has priority
// 1, text and images 0), the larger value on a tie. Missing sizes read as 0.
#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes of an axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Something that places or sizes rect transforms during a layout pass (groups, fitters).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called top-down, widths first, then heights.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that sizes its own rect transform (a fitter): it goes before the object's groups,
// so they lay the children out in the final size.
class ILayoutSelfController : public ILayoutController {};

class LayoutElement final : public Behaviour, public ILayoutElement {
    ENGINE_TYPE(LayoutElement, Behaviour)
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    // Layout groups skip an element that ignores layout.
    bool ignoreLayout() const { return _ignoreLayout; }
    void ignoreLayout(bool value) { _ignoreLayout = value; }
    float minWidth() const override { return _minWidth; }
    void minWidth(float value) { _minWidth = value; }
    float minHeight() const override { return _minHeight; }
    void minHeight(float value) { _minHeight = value; }
    float preferredWidth() const override { return _preferredWidth; }
    void preferredWidth(float value) { _preferredWidth = value; }
    float preferredHeight() const override { return _preferredHeight; }
    void preferredHeight(float value) { _preferredHeight = value; }
    float flexibleWidth() const override { return _flexibleWidth; }
    void flexibleWidth(float value) { _flexibleWidth = value; }
    float flexibleHeight() const override { return _flexibleHeight; }
    void flexibleHeight(float value) { _flexibleHeight = value; }
    int layoutPriority() const override { return 1; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

namespace LayoutUtility {
// Sizes of an element along an axis (0 horizontal, 1 vertical); preferred is at least min.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// True when a LayoutElement on the object asks layout groups to skip it.
bool IgnoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace Engine
