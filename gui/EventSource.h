#pragma once
// The owner's side of an Event: the event to hand out, and the raise.
#include "gui/Event.h"

namespace Quarvin::Gui {

template <class... Args> class EventSource final : public Event<Args...> {
public:
    // Calls the handlers present now, in the order they joined.
    void Raise(Args... args) const { this->_handlers.Invoke(args...); }
};

} // namespace Quarvin::Gui
