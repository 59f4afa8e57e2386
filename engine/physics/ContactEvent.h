#pragma once
// The trigger contacts of one collider as a stream: subscribe a handler, get the other collider
// of every contact. Only the physics step raises it; handlers added during a dispatch wait for
// the next one, handlers removed during a dispatch are skipped at once. An ended handler is let
// go at once outside a dispatch, else when the dispatch ends. Engine/physics/TriggerStream.h
// offers the enter contacts as a reactive stream.
#include "engine/physics/Fwd.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace Engine {

namespace Detail {
class PhysicsWorld;
}

class ContactEvent {
public:
    using Handler = std::function<void(Collider& other)>;
    using Id = std::uint64_t;

    // Returns the id that Unsubscribe takes.
    Id Subscribe(Handler handler);
    // Ends one subscription; unknown or ended ids do nothing.
    void Unsubscribe(Id id);
    std::size_t Count() const { return _live; }

private:
    friend class Detail::PhysicsWorld;
    // Calls every handler present when the call began; what a handler throws is logged.
    void Raise(Collider& other);
    // Drops the ended entries; only outside a dispatch.
    void Compact();

    struct Entry {
        Id id;
        Handler handler;
        bool removed = false;
    };
    std::deque<Entry> _entries;
    std::size_t _live = 0;
    int _depth = 0;
    Id _next = 1;
};

} // namespace Engine
