#pragma once
// The subscribing side of an interface event: handlers join with += and leave with -= (the same
// Action, or the same method bound to the same object). Only the owner raises it, through the
// EventSource it keeps; a raise reaches the handlers present when it began, in the order they
// joined, and what a handler throws goes on to the raiser.
#include "framework/studio/Action.h"

namespace Quarvin::Gui {

template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator+=(const Quarvin::Utils::Action<Args...>& handler) {
        _handlers += handler;
        return *this;
    }
    Event& operator-=(const Quarvin::Utils::Action<Args...>& handler) {
        _handlers -= handler;
        return *this;
    }
    int HandlerCount() const { return _handlers.Count(); }

protected:
    Quarvin::Utils::Action<Args...> _handlers;
};

} // namespace Quarvin::Gui
