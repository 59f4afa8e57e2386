#pragma once
// A small ordered list of callbacks with removal by id, safe to change while it is being called:
// listeners added during a call wait for the next one, removed ones are skipped at once. A
// publisher keeps its Listeners to itself and hands out a ListenersView: the way to subscribe,
// without the power to raise the event. Listeners with small captures cost no heap allocation.
#include "engine/core/InlineCallback.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace Engine {

class Listeners {
public:
    using Id = std::uint64_t;
    Id Add(InlineCallback fn);
    void Remove(Id id);
    // Calls every listener present when the call began and not removed since; errors are logged.
    void Invoke(const char* where);
    bool Empty() const { return _live == 0; }
    std::size_t Count() const { return _live; }

private:
    struct Entry {
        Id id;
        InlineCallback fn;
        bool removed = false;
    };
    void Compact();
    std::deque<Entry> _entries; // stable addresses while a listener runs
    std::size_t _live = 0;
    int _depth = 0;
    bool _dirty = false;
    Id _next = 1;
};

// The subscribe-only side of a publisher's list; valid while the publisher lives.
class ListenersView {
public:
    explicit ListenersView(Listeners& list) : _list(&list) {}
    Listeners::Id Add(InlineCallback fn) { return _list->Add(std::move(fn)); }
    void Remove(Listeners::Id id) { _list->Remove(id); }
    bool Empty() const { return _list->Empty(); }
    std::size_t Count() const { return _list->Count(); }

private:
    Listeners* _list;
};

} // namespace Engine
