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
        return;
    }
}

void ContactEvent::Raise(Collider& other) {
    const std::size_t count = _entries.size();
    ++_depth;
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].removed) continue;
        Handler handler = _entries[i].handler; // the entry may go while it runs
        Runtime::Guard("trigger contact", [&] { handler(other); });
    }
    if (--_depth == 0)
        _entries.erase(
            std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
            _entries.end());
}

} // namespace Engine
