#include "engine/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace Engine {

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    if (_disposed) {
        item.Dispose();
        return;
    }
    // Members disposed elsewhere (self-ending subscriptions) are dropped now and then, so that a
    // long-lived set does not grow without end.
    if (_items.size() >= _pruneAt) {
        std::erase_if(_items, [](const Disposable& d) { return d.IsDisposed(); });
        _pruneAt = std::max<std::size_t>(16, _items.size() * 2);
    }
    _items.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return false;
    Disposable removed = std::move(*it);
    _items.erase(it);
    removed.Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Taken out first: a member's disposal may add to, clear or destroy this set.
    std::vector<Disposable> items = std::exchange(_items, {});
    for (const Disposable& item : items)
        item.Dispose();
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

int CompositeDisposable::Count() const {
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [](const Disposable& d) { return !d.IsDisposed(); }));
}

} // namespace Engine
