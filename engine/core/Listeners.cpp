/*
 * Keeps callbacks in the order added and runs them under the runtime's guard. Removal only flags
 * an entry; flagged entries are erased once no Invoke is running, so indexes stay valid during
 * nested calls.
 */
#include "engine/core/Listeners.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

Listeners::Id Listeners::Add(InlineCallback fn) {
    Id id = _next++;
    _entries.push_back({id, std::move(fn)});
    ++_live;
    return id;
}

void Listeners::Remove(Id id) {
    for (Entry& e : _entries) {
        if (e.id != id || e.removed) continue;
        e.removed = true;
        --_live;
        _dirty = true;
        break;
    }
    if (_depth == 0) Compact();
}

void Listeners::Invoke(const char* where) {
    ++_depth;
    // The count is fixed up front, so a listener added by a callback waits for the next Invoke.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = _entries[i];
        if (e.removed) continue;
        Runtime::Guard(where, [&e] { e.fn(); });
    }
    if (--_depth == 0) Compact();
}

void Listeners::Compact() {
    if (!_dirty) return;
    _dirty = false;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                   _entries.end());
}

} // namespace Engine
