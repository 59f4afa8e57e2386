/*
 * Moves a list's content inside its view from drags, the wheel, a scrollbar or code, and settles
 * the result once a frame. Pointer handlers turn input into an anchored position and apply it
 * through SetContentAnchoredPosition; LateUpdate then coasts or springs, compares the outcome with
 * the snapshot from UpdatePrevData and, if something changed, refreshes the scrollbar, raises the
 * event and tries a swap. The cached view and content bounds are shared by nearly all of this, so
 * UpdateBounds has to run before offsets or normalised positions are read. Derived scrollers
 * supply the axis: edge offsets, gap tests and anchoring.
 */
#include "gui/Carousel/CarouselScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/LayoutRebuilder.h"
#include "gui/GuiPool/PoolComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

ENGINE_REGISTER(Quarvin::Gui::Carousel::ConditionalFloat);
ENGINE_REGISTER(Quarvin::Gui::Carousel::CarouselScroller);

namespace Quarvin::Gui::Carousel {

namespace {
// Compared with squared lengths, so it stands for a distance of 1e-5 units.
constexpr float Epsilon = 1e-10f;

float SquaredLength(Engine::Vector2 v) {
    return glm::dot(v, v);
}

// The critically damped spring toward `target`, without a speed limit; it never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smooth time is zero.
    const float s = std::max(0.0001f, smoothTime);
    const float omega = 2 / s;
    const float x = omega * dt;
    // A cheap approximation of exp(-x) for the spring's decay: x = 1 gives 1 / 2.715 = 0.368. With
    // dt = 0 it is exactly 1, so the position stays where it was.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step has passed the target from either side: going from 0 to 10, a result of
    // 10.4 gives true == true; going from 10 to 0, a result of -0.3 gives false == false. Both
    // land on the target with no speed left.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Engine::Bounds FromCentre(Engine::Vector3 centre, Engine::Vector3 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}
} // namespace

void ConditionalFloat::Describe(Engine::TypeBuilder<ConditionalFloat>& type) {
    type.Field("Condition", &ConditionalFloat::Condition).Field("Value", &ConditionalFloat::Value);
}

// Only settings are described here; running state such as velocity, bounds and the drag is left
// out.
void CarouselScroller::Describe(Engine::TypeBuilder<CarouselScroller>& type) {
    type.Field("_content", &CarouselScroller::_content)
        .Field("_movement", &CarouselScroller::_movement)
        .Field("_elasticity", &CarouselScroller::_elasticity)
        .Field("_inertia", &CarouselScroller::_inertia)
        .Field("_scrollSensitivity", &CarouselScroller::_scrollSensitivity)
        .Field("_maintainTransform", &CarouselScroller::_maintainTransform)
        .Field("_looped", &CarouselScroller::_looped)
        .Field("Locked", &CarouselScroller::Locked);
}

Engine::RectTransform& CarouselScroller::ViewRect() {
    // Looked up on first use and kept. The object's own transform has to be a RectTransform,
    // because the result is dereferenced without a test.
    if (!_viewRect) _viewRect = dynamic_cast<Engine::RectTransform*>(&transform());
    return *_viewRect;
}

// ---- Life cycle

void CarouselScroller::Awake() {
    if (_content) AnchorContent();
}

void CarouselScroller::AnchorContent() {
    if (_maintainTransform) return;
    Engine::RectTransform& content = *_content;
    // With pivot and both anchors at the middle, an anchored position of zero puts the content's
    // centre on its parent's centre.
    content.pivot(Engine::Vector2(0.5f));
    content.anchorMin(Engine::Vector2(0.5f));
    content.anchorMax(Engine::Vector2(0.5f));
    content.anchoredPosition(Engine::Vector2(0));
}

void CarouselScroller::OnEnable() {
    AddScrollbarListener();
    // Queues this element for the layout pass that ends in Rebuild, where the first bounds are
    // taken.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this);
}

void CarouselScroller::Start() {
    const Engine::LayoutGroup* group =
        _content ? _content->gameObject().GetComponent<Engine::LayoutGroup>() : nullptr;
    if (!group) {
        Engine::Debug::LogError("CarouselScroller: the content of " + gameObject().Name() +
                                " needs a layout group");
        return;
    }
    // Read once, at start; without a layout group the padding keeps its default value.
    _contentPadding = group->padding();
}

void CarouselScroller::OnDisable() {
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    RemoveScrollbarListener();
    // The layout may change while disabled, so the next enabling has to measure again before
    // positions are trusted.
    _hasRebuiltLayout = false;
}

void CarouselScroller::Rebuild(Engine::CanvasUpdate executing) {
    // Earlier stages are skipped because the content's size is settled only after layout.
    if (executing != Engine::CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars(Engine::Vector2(0));
    // Taking the snapshot here keeps the first LateUpdate from seeing the initial layout as a
    // movement or a resize.
    UpdatePrevData();
    _hasRebuiltLayout = true;
}

void CarouselScroller::EnsureLayoutHasRebuilt() {
    // Forces the pending layout at once, so that callers measure real sizes. During a running
    // layout rebuild it does nothing, since forcing another from inside would re-enter the update.
    if (!_hasRebuiltLayout && !Engine::CanvasUpdateRegistry::IsRebuildingLayout())
        Engine::Canvas::ForceUpdateCanvases();
}

bool CarouselScroller::IsActive() const {
    return isActiveAndEnabled() && _content;
}

// ---- Positions

void CarouselScroller::SavePosition(bool resetSavedPositionOnDrag) {
    if (!_content) return;
    _savedPosition = _content->anchoredPosition();
    // When true, the next OnDrag call discards the saved position, so a later RestorePosition does
    // not undo what the user dragged.
    _resetSavedPositionOnDrag = resetSavedPositionOnDrag;
}

void CarouselScroller::RestorePosition(bool clearAfter) {
    if (!_savedPosition || !_content) return;
    // Written straight to the rectangle: the velocity is kept, and the cached bounds stay old
    // until the next UpdateBounds.
    _content->anchoredPosition(*_savedPosition);
    if (clearAfter) _savedPosition.reset();
}

void CarouselScroller::SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward) {
    _swapForwardHandler = std::move(swapForward);
    _swapBackwardHandler = std::move(swapBackward);
}

void CarouselScroller::StopMovement() {
    _velocity = Engine::Vector2(0);
}

void CarouselScroller::SetContentAnchoredPosition(Engine::Vector2 position) {
    // The axis is corrected before the comparison, so movement along a blocked axis alone does not
    // count as a change.
    CorrectAnchoredPosition(position);
    if (SquaredLength(position - _content->anchoredPosition()) < Epsilon) return;
    _content->anchoredPosition(position);
    UpdateBounds();
}

float CarouselScroller::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = _contentBounds.size()[axis], viewSize = _viewBounds.size()[axis];
    // Nothing is hidden here, so there is no range to divide by; the answer is one end or the
    // other. UpdateBounds has already grown smaller content to the view's size.
    if (contentSize <= viewSize) return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / (contentSize - viewSize);
}

Engine::Vector2 CarouselScroller::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void CarouselScroller::normalizedPosition(Engine::Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float CarouselScroller::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

float CarouselScroller::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

// Places the content so that the fraction `value` of its hidden length lies before the view's
// minimum edge. With a view of 100, content of 300 and value 0.5, 200 units are hidden and the
// content starts 100 before the view. Values outside 0 to 1 are not clamped and go past the edges.
void CarouselScroller::SetNormalizedPosition(float value, int axis) {
    if (!_content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
    const float contentMin = _viewBounds.min[axis] - value * hidden;
    Engine::Vector3 local = _content->localPosition();
    // Shifts the current position by the distance between the wanted and the measured minimum
    // edge, so pivot and anchors need no separate treatment.
    const float moved = local[axis] + contentMin - _contentBounds.min[axis];
    // A scrollbar that reports back the value it was just given ends here, leaving the coasting
    // velocity alone.
    if (std::abs(local[axis] - moved) <= 0.01f) return;
    local[axis] = moved;
    _content->localPosition(local);
    _velocity[axis] = 0;
    UpdateBounds();
}

float CarouselScroller::RubberDelta(float overStretching, float viewSize) {
    const float sign = overStretching < 0 ? -1.0f : overStretching > 0 ? 1.0f : 0.0f;
    // The visible stretch grows ever more slowly and stays below the view's size: pulling 100 past
    // the edge of a 100 unit view shows 100 * (1 - 1 / 1.55), about 35.5. The sign of the pull is
    // kept, and zero gives zero.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// ---- Bounds

void CarouselScroller::UpdateBounds() {
    const Engine::Rect view = ViewRect().rect();
    _viewBounds = {Engine::Vector3(view.min(), 0), Engine::Vector3(view.max(), 0)};
    _contentBounds = GetBounds();
    if (!_content) return;
    // A content smaller than the view counts as the view's size, placed by its pivot.
    Engine::Vector3 size = _contentBounds.size(), centre = _contentBounds.center();
    const Engine::Vector2 pivot = _content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = _viewBounds.size()[axis] - size[axis];
        if (excess <= 0) continue;
        // Moves the centre so that the pivot's point stays put as the box grows. Content of 60 in
        // a view of 100 with pivot 0 has an excess of 40: the centre moves by +20 and the minimum
        // edge does not move.
        centre[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = _viewBounds.size()[axis];
    }
    _contentBounds = FromCentre(centre, size);
}

// Measures the content in the view's local space, so that it compares directly with the view's
// rectangle. Taking the extremes of all four corners gives an upright box even when the content is
// scaled or rotated.
Engine::Bounds CarouselScroller::GetBounds() {
    if (!_content) return {};
    m_Corners = _content->GetWorldCorners();
    // Starts inside out, so the first corner replaces both ends; lowest() is needed because the
    // float min() is a small positive number.
    Engine::Vector3 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Engine::Vector3& corner : m_Corners) {
        const Engine::Vector3 local = ViewRect().InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {min, max};
}

void CarouselScroller::UpdatePrevData() {
    _prevPosition = _content ? _content->anchoredPosition() : Engine::Vector2(0);
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
}

// ---- Scrollbars

void CarouselScroller::UpdateScrollbar(Engine::Scrollbar& scrollbar, int axis, Engine::Vector2 offset) {
    const float contentSize = _contentBounds.size()[axis];
    // The handle shows the visible share and shrinks while the content is past an edge: a view of
    // 100 over content of 400 gives 0.25, and with an offset of 20 it gives 80 / 400 = 0.2.
    scrollbar.size(
        contentSize > 0
            ? std::clamp((_viewBounds.size()[axis] - std::abs(offset[axis])) / contentSize, 0.0f, 1.0f)
            : 1.0f);
    scrollbar.value(NormalizedPosition(axis));
}

void CarouselScroller::AddScrollbarListener() {
    // Dropping the earlier subscription first means repeated calls leave a single listener.
    RemoveScrollbarListener();
    Engine::Scrollbar* scrollbar = AxisScrollbar();
    if (!scrollbar) return;
    // The axis is fixed when subscribing; a scrollbar whose direction changes later has to be
    // subscribed again.
    const int axis = scrollbar->direction() == Engine::Scrollbar::Direction::LeftToRight ||
                             scrollbar->direction() == Engine::Scrollbar::Direction::RightToLeft
                         ? 0
                         : 1;
    _scrollbarListener =
        scrollbar->onValueChanged.Subscribe([this, axis](float v) { SetNormalizedPosition(v, axis); });
}

void CarouselScroller::RemoveScrollbarListener() {
    _scrollbarListener.Dispose();
}

// ---- Swapping

bool CarouselScroller::TrySwap() {
    if (!_content) return false;
    const Engine::Vector2 view = ViewRect().rect().size();
    const Engine::Vector2 anchorMin = _content->anchorMin(), anchorMax = _content->anchorMax();
    // The view's edges relative to the content's anchors: for a view 200 wide, anchors at 0.5 give
    // -100 to 100 and anchors at 0 give 0 to 200. Anchored positions can then be compared with
    // them directly.
    const Engine::Vector2 scrollRectMin(-view.x * anchorMin.x, -view.y * anchorMin.y);
    const Engine::Vector2 scrollRectMax((1 - anchorMax.x) * view.x, (1 - anchorMax.y) * view.y);
    std::optional<Engine::Vector2> size;
    if (!TrySwap(scrollRectMin, scrollRectMax, size) || !size) return false;
    OnCarouselItemSwap(*size);
    return true;
}

bool CarouselScroller::SwapAtGap(bool firstGap, const SwapHandler& first, Engine::Vector2 firstDirection,
                                 bool secondGap, const SwapHandler& second, Engine::Vector2 secondDirection,
                                 std::optional<Engine::Vector2>& swapedItemSize) {
    swapedItemSize.reset();
    // The first gap wins when both edges show one. If its handler is null, the second is not tried
    // in its place.
    const SwapHandler& handler = firstGap ? first : second;
    if (!(firstGap || secondGap) || !handler) return false;
    if (const std::optional<Engine::Vector2> moved = handler())
        swapedItemSize = *moved * (firstGap ? firstDirection : secondDirection);
    return swapedItemSize.has_value();
}

void CarouselScroller::OnCarouselItemSwap(Engine::Vector2 contentDelta) {
    const Engine::Vector2 position = _content->anchoredPosition() + contentDelta;
    _content->anchoredPosition(position);
    // Restarts a running drag from the shifted content and the latest cursor. With the old start
    // values, the next OnDrag would compute a position from before the swap and undo the shift.
    _contentStartPosition = position;
    if (_dragCursor) _pointerStartLocalCursor = *_dragCursor;
    // Keeps the jump out of the next frame's comparison, where it would read as a burst of drag
    // speed.
    UpdatePrevData();
}

void CarouselScroller::Clear() {
    if (!_content) return;
    // Counts down because children leave the list on the way, which would make a rising index skip
    // some.
    for (int i = _content->childCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = _content->GetChild(i)->gameObject();
        if (auto* pooled = child.GetComponent<GuiPool::PoolComponent>(); pooled && pooled->Pool) {
            pooled->Unspawn();
            continue;
        }
        // Detached first, so the content no longer counts the child, whenever the destruction
        // itself takes place.
        child.transform().SetParent(nullptr);
        Destroy(&child);
    }
}

void CarouselScroller::ScrollTo(Engine::RectTransform& rect, std::function<void()> cb) {
    if (!gameObject().activeInHierarchy()) return;
    // A newer call replaces the pending one: the earlier routine is stopped and its callback is
    // dropped without being called.
    _scrollCallback = std::move(cb);
    if (_scrollCoroutine) Engine::Routines::Stop(*std::exchange(_scrollCoroutine, std::nullopt));
    _scrollCoroutine =
        Engine::Routines::Start(*this, ScrollToRoutine(Engine::Ref<Engine::RectTransform>(&rect)));
}

Engine::Routine CarouselScroller::ScrollToRoutine(Engine::Ref<Engine::RectTransform> rect) {
    co_yield Engine::WaitForEndOfFrame{};
    // The views are laid out again after each swap, so that the target's place is current; and
    // the rows are gone through at most twice, whatever the handlers do.
    const int most = 2 * (_content ? _content->childCount() : 0) + 2;
    // The target and the content may be destroyed during the wait, so both are tested on each
    // pass; the callback below runs even then.
    for (int swaps = 0; rect && _content; ++swaps) {
        ScrollContentToRect(*rect);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
        if (swaps == most || !TrySwap()) break;
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    }
    // Handle and callback are cleared before the call, so the callback may itself start another
    // ScrollTo without its state being wiped afterwards.
    _scrollCoroutine.reset();
    const std::function<void()> callback = std::exchange(_scrollCallback, nullptr);
    if (callback) callback();
}

// ---- Pointer events

bool CarouselScroller::PrimaryButton(const Engine::PointerEventData& eventData) const {
    return eventData.button == Engine::PointerEventData::InputButton::Left;
}

void CarouselScroller::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    if (!PrimaryButton(eventData)) return;
    // Pressing the primary button halts coasting at once, before any drag has begun and even while
    // locked.
    _velocity = Engine::Vector2(0);
}

void CarouselScroller::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!PrimaryButton(eventData) || Locked || !IsActive()) return;
    UpdateBounds();
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            ViewRect(), eventData.position, eventData.pressEventCamera(), local))
        return;
    // Cursor and content are both recorded at the start; OnDrag works from the total distance to
    // them, so errors do not add up from event to event.
    _pointerStartLocalCursor = local;
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void CarouselScroller::OnDrag(Engine::PointerEventData& eventData) {
    // Runs before the button and lock tests, so even a drag that is otherwise ignored discards the
    // saved position.
    if (_resetSavedPositionOnDrag && _savedPosition) _savedPosition.reset();
    if (!PrimaryButton(eventData) || Locked || !IsActive()) return;
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            ViewRect(), eventData.position, eventData.pressEventCamera(), local))
        return;
    _dragCursor = local;
    UpdateBounds();
    Engine::Vector2 position = _contentStartPosition + (local - _pointerStartLocalCursor);
    const Engine::Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    // Brings the content back to its edge. For Elastic the damped share of the overshoot is then
    // given back below; the other types keep the plain result.
    position += offset;
    if (_movement == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.size()[axis]);
    SetContentAnchoredPosition(position);
}

void CarouselScroller::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!PrimaryButton(eventData)) return;
    _dragCursor.reset();
    _dragging = false;
}

Engine::Vector2 CarouselScroller::GetScrollDelta(const Engine::PointerEventData& data) const {
    return data.scrollDelta;
}

void CarouselScroller::OnScroll(Engine::PointerEventData& data) {
    if (Locked || !IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const Engine::Vector2 delta = GetScrollDelta(data);
    const Engine::Vector2 at = _content->anchoredPosition();
    // The vertical sign is turned round: a wheel step of +1 at sensitivity 2 lowers the anchored y
    // by 2.
    Engine::Vector2 position =
        at + Engine::Vector2(delta.x * _scrollSensitivity, -delta.y * _scrollSensitivity);
    // Only Clamped is held at the edge here; Elastic may pass it and is pulled back by Coast.
    if (_movement == MovementType::Clamped) position += CalculateOffset(position - at);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// ---- The frame's physics

void CarouselScroller::LateUpdate() {
    // The first frame is skipped altogether, before anything is measured.
    if (std::exchange(firstTime, false)) return;
    if (!_content || _content->childCount() == 0) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = Engine::Time::unscaledDeltaTime();
    const Engine::Vector2 offset = CalculateOffset(Engine::Vector2(0));
    if (!_dragging && (SquaredLength(offset) >= Epsilon || SquaredLength(_velocity) >= Epsilon))
        Coast(dt, offset);
    // A frame that took no time says nothing of the speed.
    if (_dragging && _inertia.Condition && dt > 0) {
        const Engine::Vector2 newVelocity = (_content->anchoredPosition() - _prevPosition) / dt;
        // Blends towards the measured speed to even out jerky drags: a 0.02 second frame takes 0.2
        // of the difference, and frames of 0.1 seconds or more take all of it.
        _velocity += std::clamp(dt * 10, 0.0f, 1.0f) * (newVelocity - _velocity);
    }
    // The squared limit means about 0.32 units. Smaller moves leave the snapshot untouched, so
    // slow movement adds up until it passes the limit.
    const bool moved = SquaredLength(_content->anchoredPosition() - _prevPosition) > 0.1f;
    const bool resized = _contentBounds.size() != _prevContentBounds.size();
    const bool viewChanged = _viewBounds.min != _prevViewBounds.min || _viewBounds.max != _prevViewBounds.max;
    if (!moved && !resized && !viewChanged) return;
    UpdateScrollbars(offset);
    _valueChangedEvent.Execute(normalizedPosition());
    TrySwap();
    UpdatePrevData();
}

void CarouselScroller::Coast(float dt, Engine::Vector2 offset) {
    const Engine::Vector2 at = _content->anchoredPosition();
    Engine::Vector2 position = at;
    for (int axis = 0; axis < 2; ++axis) {
        if (_movement == MovementType::Elastic && offset[axis] != 0) {
            // The spring takes over the coasting velocity and updates it, so content that flies
            // past an edge slows and returns without a jolt.
            position[axis] = SmoothDamp(at[axis], at[axis] + offset[axis], _velocity[axis], _elasticity, dt);
        } else if (_inertia.Condition) {
            // The power makes the decay independent of the frame rate: at 0.135 per second, a
            // speed of 1000 falls to about 367 after 0.5 seconds, in one step or in several.
            _velocity[axis] *= std::pow(_inertia.Value, dt);
            if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
            position[axis] += _velocity[axis] * dt;
        } else {
            _velocity[axis] = 0;
        }
    }
    // The offset is taken for the whole planned step, so a fast coast ends at the edge within the
    // same frame.
    if (_movement == MovementType::Clamped) position += CalculateOffset(position - at);
    SetContentAnchoredPosition(position);
}

} // namespace Quarvin::Gui::Carousel
