#include "gui/CustomHorizontalScroller.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/EventData.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(Quarvin::Gui::CustomHorizontalScroller);

namespace Quarvin::Gui {

namespace {
float Wrapped(float value) {
    return value - std::floor(value);
}

// A drag in the 1920-unit reference (the screen keeps its density and width above 0).
float Normalised(float d) {
    return d * 1920.0f / (Engine::Screen::dpi() * static_cast<float>(Engine::Screen::width()));
}
} // namespace

void CustomHorizontalScroller::Describe(Engine::TypeBuilder<CustomHorizontalScroller>& type) {
    using S = CustomHorizontalScroller;
    type.Field("_clickThreshold", &S::_clickThreshold)
        .Field("_clickTime", &S::_clickTime)
        .Field("_smallScrollTime", &S::_smallScrollTime)
        .Field("_sideClickVelocity", &S::_sideClickVelocity)
        .Field("_sensitivity", &S::_sensitivity)
        .Field("_inertia", &S::_inertia)
        .Field("_highVelocityThreshold", &S::_highVelocityThreshold)
        .Field("_nextCardVelocityThreshold", &S::_nextCardVelocityThreshold)
        .Field("_dragForce", &S::_dragForce)
        .Field("_useMagnet", &S::_useMagnet)
        .Field("_magnetPower", &S::_magnetPower)
        .Field("_decelerationRate", &S::_decelerationRate)
        .Field("_minDistanceToDrag", &S::_minDistanceToDrag)
        .Field("_minVelocityToDrag", &S::_minVelocityToDrag)
        .Field("_magnetPosition", &S::_magnetPosition);
}

bool CustomHorizontalScroller::HighVelocity() const {
    return std::abs(_velocity) >= _highVelocityThreshold && !_dragging;
}

void CustomHorizontalScroller::SetMagnetPosition(float pos) {
    _magnetPosition = std::clamp(pos, 0.0f, 1.0f);
    _useMagnet = true;
}

void CustomHorizontalScroller::OnPointerDown(Engine::PointerEventData& eventData) {
    _startClickTime = Engine::Time::time();
    _useMagnet = false;
    _dragging = true;
    _startClickPos = eventData.position;
    _dragDelta = 0;
}

void CustomHorizontalScroller::OnDrag(Engine::PointerEventData& eventData) {
    // A mostly sideways step counts with its whole length, in the direction it went.
    const Engine::Vector2 d = eventData.delta;
    _dragDelta = std::abs(d.y) < std::abs(d.x) ? std::copysign(glm::length(d), d.x) : d.x;
}

void CustomHorizontalScroller::OnEndDrag(Engine::PointerEventData&) {
    _dragDelta = 0;
    _velocity *= _dragForce;
    if (std::abs(_velocity) < _highVelocityThreshold &&
        Engine::Time::time() - _startClickTime < _smallScrollTime) {
        _scrollToNext.Raise(_velocity < 0 ? -1.0f : 1.0f);
        _useMagnet = true;
    }
    _dragging = false;
}

void CustomHorizontalScroller::OnPointerUp(Engine::PointerEventData& eventData) {
    _dragging = false;
    const Engine::Vector2 moved = eventData.position - _startClickPos;
    if (Engine::Time::time() - _startClickTime <= _clickTime && glm::dot(moved, moved) <= _clickThreshold)
        _click.Raise({eventData.position.x, eventData.position.y, 0});
}

void CustomHorizontalScroller::LateUpdate() {
    const float dt = Engine::Time::deltaTime();
    if (_dragging)
        Follow(dt);
    else
        Coast(dt);
}

void CustomHorizontalScroller::Follow(float dt) {
    const float d = Normalised(_dragDelta);
    _velocity = -d;
    NormalizedValue = Wrapped(NormalizedValue - dt * d * _sensitivity);
    _dragDelta = 0;
}

void CustomHorizontalScroller::Coast(float dt) {
    float a = _magnetPosition - NormalizedValue;
    if (std::abs(a) >= 0.5f) a -= a > 0 ? 1.0f : -1.0f; // the shorter way round
    float inertia = _inertia;
    if (_useMagnet && std::abs(_velocity) < _highVelocityThreshold) {
        a *= _decelerationRate;
        inertia *= 0.125f;
    } else {
        a = 0;
    }
    // Without inertia the velocity drops to the magnet's pull at once (rather than dividing by 0).
    const float friction = inertia > 0 ? _velocity * dt / inertia : _velocity;
    _velocity -= friction - a;
    NormalizedValue = Wrapped(NormalizedValue + dt * _velocity);
}

} // namespace Quarvin::Gui
