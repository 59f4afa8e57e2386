#pragma once
// A set of subscriptions owned together (a manager's lifetime, one round, one entity).
// Clear ends the members and keeps the set usable; Dispose is final: what is added afterwards is
// disposed at once. Destroying the set disposes what it still holds, so that handlers capturing
// its owner cannot outlive it. Members may be disposed, added or the set cleared from inside a
// member's own handler.
#include "engine/rx/Disposable.h"

#include <cstddef>
#include <vector>

namespace Engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Holds the item until Clear, Remove or Dispose; disposes it at once when the set is disposed.
    void Add(Disposable item);
    // Disposes and drops the item; false when the set does not hold it.
    bool Remove(const Disposable& item);
    // Disposes every member; the set stays usable.
    void Clear();
    // Disposes every member and every later addition.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    // Members that are not disposed yet.
    int Count() const;

private:
    std::vector<Disposable> _items;
    std::size_t _pruneAt = 16;
    bool _disposed = false;
};

} // namespace Engine
