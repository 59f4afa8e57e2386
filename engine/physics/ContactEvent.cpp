#include "engine/physics/ContactEvent.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

ContactEvent::Id ContactEvent::Subscribe(Handler handler) {
    _entries.push_back({_next, std::move(handler)});
    ++_live;
    return _next++;
}

void ContactEvent::Unsubscribe(Id id) {
    for (Entry& e : _entries) {
        if (e.id != id || e.removed) continue;
        e.removed = true;
        --_live;
        break;
    }
    if (_depth == 0) Compact();
}

void ContactEvent::Compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                   _entries.end());
}

void ContactEvent::Raise(Collider& other) {
    const std::size_t count = _entries.size();
    ++_depth;
    for (std::size_t i = 0; i < count; ++i) {
        // Entries stay in place while a dispatch runs (a deque keeps their addresses as
        // handlers subscribe), so the handler is called where it lies, without a copy.
        Entry& entry = _entries[i];
        if (entry.removed) continue;
        Runtime::Guard("trigger contact", [&] { entry.handler(other); });
    }
    if (--_depth == 0) Compact();
}

} // namespace Engine
