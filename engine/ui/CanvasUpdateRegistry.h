#pragma once
// Elements that take part in the canvas update (once a frame before drawing, and on
// Canvas::ForceUpdateCanvases), such as a scroll view that needs its content laid out before it
// measures it.
//
// Rules:
// - A registration is for the next update only: the element hears Rebuild(Prelayout), then the
//   layout pass runs, then Rebuild(Layout), Rebuild(PostLayout) and LayoutComplete, and the
//   registration is used up. Registering again before that update counts once.
// - IsRebuildingLayout() is true from the first Rebuild to the last, the layout pass included.
// - An element must unregister before it goes away (its disable hook); one unregistered during an
//   update hears nothing more of it.
namespace Engine {

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2 };

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    virtual void LayoutComplete() = 0;
};

namespace CanvasUpdateRegistry {
// Queues the element for the next update; false when it was queued already.
bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element);
void UnRegisterCanvasElementForRebuild(ICanvasElement& element);
bool IsRebuildingLayout();
// The layout step of the canvas update: the queued elements around the layout pass.
void PerformLayoutUpdate();
} // namespace CanvasUpdateRegistry

} // namespace Engine
