#pragma once
// A scroll view for lists whose item views are recycled. The content (a child rectangle whose
// layout group arranges the item views) follows drags and the scroll wheel, coasts with inertia
// (the velocity keeps DecelerationRate of itself per second and stops below 1 unit a second) and,
// when Elastic, gives way past its edges by RubberDelta and springs back (a critically damped
// spring of smooth time `_elasticity`); Clamped stops it at its edges. Time is real time.
//
// After each change of position (at most one row per frame) it asks its owner, through the swap
// handlers, to move one row of views from one end of the content to the other once an edge of
// the content has come into view, then shifts the content by that row's size so that nothing
// moves on screen; a drag in progress goes on from the shifted content.
//
// While enabled it asks the canvas update for a layout pass before it first measures its content
// and follows its scrollbar (if it has one). Content no larger than the view never swaps.
// Bounds are boxes in the view's local space.
#include "engine/async/Routine.h"
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "gui/Carousel/ConditionalFloat.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Quarvin::Gui::Carousel {

class CarouselScroller : public Engine::Behaviour,
                         public Engine::IInitializePotentialDragHandler,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler,
                         public Engine::IScrollHandler,
                         public Engine::ICanvasElement {
    ENGINE_TYPE(CarouselScroller, Engine::Behaviour)
public:
    enum class MovementType : std::int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // Raised with the normalised position whenever the position changes.
    using ScrollRectEvent = Engine::ReactiveCommand<Engine::Vector2>;
    // Moves one row of views and returns its size with the spacing, or nothing when it moved none.
    using SwapHandler = std::function<std::optional<Engine::Vector2>()>;

    static void Describe(Engine::TypeBuilder<CarouselScroller>& type);

    // ---- Settings
    Engine::RectTransform* Content() const { return _content.TryGet(); }
    void Content(Engine::RectTransform* value) { _content = value; }
    MovementType Movement() const { return _movement; }
    void Movement(MovementType value) { _movement = value; }
    float Elasticity() const { return _elasticity; }
    void Elasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia.Condition; }
    void Inertia(bool value) { _inertia.Condition = value; }
    float DecelerationRate() const { return _inertia.Value; }
    void DecelerationRate(float value) { _inertia.Value = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void ScrollSensitivity(float value) { _scrollSensitivity = value; }
    bool Looped() const { return _looped; }
    void Looped(bool value) { _looped = value; }
    ScrollRectEvent& ValueChangedEvent() { return _valueChangedEvent; }
    // Drags and the wheel are ignored while locked.
    bool Locked = false;

    // ---- State
    // This behaviour's own rectangle.
    Engine::RectTransform& ViewRect();
    Engine::Vector2 Velocity() const { return _velocity; }
    void Velocity(Engine::Vector2 value) { _velocity = value; }
    Engine::Vector2 normalizedPosition();
    void normalizedPosition(Engine::Vector2 value);
    float horizontalNormalizedPosition();
    void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // ---- Operations
    void SavePosition(bool resetSavedPositionOnDrag);
    // Puts the content back where it was saved (nothing when no position is saved).
    void RestorePosition(bool clearAfter);
    // Null handlers remove them.
    void SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward);
    // Gives the content's children from the last to the first back to the interface's pool, or
    // detaches and destroys those that did not come from it.
    void Clear();
    // At the end of this frame, scrolls so that `rect` starts at the view's leading edge, swapping
    // rows until no edge shows a gap, then calls `cb`. Nothing at all, `cb` included, while the
    // scroller's object is inactive.
    void ScrollTo(Engine::RectTransform& rect, std::function<void()> cb);
    virtual void StopMovement();
    // Sets the normalised position on an axis (0 horizontal, 1 vertical).
    void SetNormalizedPosition(float value, int axis);
    // Shifts the content by `contentDelta` after a swap, taking a running drag along.
    void OnCarouselItemSwap(Engine::Vector2 contentDelta);
    static float RubberDelta(float overStretching, float viewSize);

    // ---- Pointer events
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& data) override;

    // ---- Canvas update: after the layout pass the bounds, scrollbars and last position are taken.
    void Rebuild(Engine::CanvasUpdate executing) override;
    void LayoutComplete() override {}

protected:
    CarouselScroller() = default;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Where the content goes so that `rect` starts at the view's leading edge.
    virtual void ScrollContentToRect(const Engine::RectTransform& rect) = 0;
    // The wheel's step for this scroller's axis.
    virtual Engine::Vector2 GetScrollDelta(const Engine::PointerEventData& data) const;
    virtual void SetContentAnchoredPosition(Engine::Vector2 position);
    // Keeps the axis the scroller does not move.
    virtual void CorrectAnchoredPosition(Engine::Vector2& /*position*/) const {}
    // Tries one swap for the view's edges measured from the content's anchor reference point.
    virtual bool TrySwap(Engine::Vector2 scrollRectMin, Engine::Vector2 scrollRectMax,
                         std::optional<Engine::Vector2>& swapedItemSize) = 0;
    virtual void UpdateScrollbars(Engine::Vector2 /*offset*/) {}
    // How far the content, moved by `delta`, must move back to respect its edges.
    virtual Engine::Vector2 CalculateOffset(Engine::Vector2 delta) const = 0;
    // How the content is anchored when the scroller is created: the base centres it (and leaves
    // it alone with `_maintainTransform`); a looped list's content takes the base's rule.
    virtual void AnchorContent();
    // The scrollbar that follows this scroller, or null.
    virtual Engine::Scrollbar* AxisScrollbar() const { return nullptr; }

    bool TrySwap();
    // The axis swap: the handler of the first edge that shows a gap moves a row, whose size comes
    // back along that edge's direction; false when no edge shows one or the handler moved nothing.
    static bool SwapAtGap(bool firstGap, const SwapHandler& first, Engine::Vector2 firstDirection,
                          bool secondGap, const SwapHandler& second, Engine::Vector2 secondDirection,
                          std::optional<Engine::Vector2>& swapedItemSize);
    void UpdateBounds();
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    // Behaviour active and content set.
    bool IsActive() const;
    // The scrollbar's size and value from the view, the content and the edge offset on `axis`.
    void UpdateScrollbar(Engine::Scrollbar& scrollbar, int axis, Engine::Vector2 offset);
    void AddScrollbarListener();
    void RemoveScrollbarListener();
    float NormalizedPosition(int axis);
    Engine::Bounds ViewBounds() const { return _viewBounds; }
    Engine::Bounds ContentBounds() const { return _contentBounds; }
    const Engine::RectOffset& ContentPadding() const { return _contentPadding; }
    const SwapHandler& SwapForwardHandler() const { return _swapForwardHandler; }
    const SwapHandler& SwapBackwardHandler() const { return _swapBackwardHandler; }

    Engine::Ref<Engine::RectTransform> _content;
    bool _maintainTransform = false;

private:
    Engine::Bounds GetBounds();
    Engine::Routine ScrollToRoutine(Engine::Ref<Engine::RectTransform> rect);
    bool PrimaryButton(const Engine::PointerEventData& eventData) const;
    void Coast(float dt, Engine::Vector2 offset);

    Engine::RectOffset _contentPadding;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    ConditionalFloat _inertia{true, 0.135f};
    float _scrollSensitivity = 1;
    bool _looped = false;
    ScrollRectEvent _valueChangedEvent;
    Engine::Vector2 _pointerStartLocalCursor{0};
    Engine::Vector2 _contentStartPosition{0};
    Engine::Ref<Engine::RectTransform> _viewRect;
    std::optional<Engine::Vector2> _savedPosition;
    bool _resetSavedPositionOnDrag = false;
    Engine::Bounds _contentBounds, _viewBounds;
    Engine::Vector2 _velocity{0};
    bool _dragging = false;
    Engine::Vector2 _prevPosition{0};
    Engine::Bounds _prevContentBounds, _prevViewBounds;
    bool _hasRebuiltLayout = false;
    std::optional<Engine::Vector2> _dragCursor;
    SwapHandler _swapForwardHandler, _swapBackwardHandler;
    std::optional<Engine::RoutineHandle> _scrollCoroutine;
    std::function<void()> _scrollCallback;
    bool firstTime = true;
    std::array<Engine::Vector3, 4> m_Corners;
    Engine::Disposable _scrollbarListener;
};

} // namespace Quarvin::Gui::Carousel
