#pragma once
// A list that tells what happens to it. Each change raises its events after the contents have
// changed, so a handler already sees the new contents: Add and Insert raise an add event, then
// a count change; Remove and RemoveAt a remove event, then a count change; Clear a reset, then a
// count change when the list was not empty. No stream replays: a new subscriber hears only later
// changes. Handlers may change the collection again; destroying it inside a handler is safe too.
#include "engine/core/Exceptions.h"
#include "engine/rx/Observable.h"
#include "engine/rx/detail/Hub.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

template <class T> struct CollectionAddEvent {
    int Index;
    T Value;
    bool operator==(const CollectionAddEvent&) const = default;
};

template <class T> struct CollectionRemoveEvent {
    int Index;
    T Value;
    bool operator==(const CollectionRemoveEvent&) const = default;
};

namespace Detail {
// Shared with the operations in progress, so that a handler may destroy the collection.
template <class T> struct CollectionCore {
    static constexpr const char* where = "ReactiveCollection subscriber";
    std::vector<T> items;
    std::shared_ptr<Hub<CollectionAddEvent<T>>> onAdd = std::make_shared<Hub<CollectionAddEvent<T>>>(where);
    std::shared_ptr<Hub<CollectionRemoveEvent<T>>> onRemove =
        std::make_shared<Hub<CollectionRemoveEvent<T>>>(where);
    std::shared_ptr<Hub<int>> onCount = std::make_shared<Hub<int>>(where);
    std::shared_ptr<Hub<Unit>> onReset = std::make_shared<Hub<Unit>>(where);

    int Count() const { return static_cast<int>(items.size()); }
    void CheckIndex(int index, int limit) const {
        if (index < 0 || index > limit)
            throw ArgumentOutOfRangeException("ReactiveCollection: index " + std::to_string(index) +
                                              " is outside 0.." + std::to_string(limit));
    }
};
} // namespace Detail

template <class T> class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ~ReactiveCollection() {
        Detail::Hub<CollectionAddEvent<T>>::CloseOwned(_core->onAdd);
        Detail::Hub<CollectionRemoveEvent<T>>::CloseOwned(_core->onRemove);
        Detail::Hub<int>::CloseOwned(_core->onCount);
        Detail::Hub<Unit>::CloseOwned(_core->onReset);
    }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    // ---- Contents (iterators follow std::vector's invalidation rules)
    int Count() const { return _core->Count(); }
    // Throws ArgumentOutOfRangeException outside 0..Count()-1.
    const T& operator[](int index) const {
        _core->CheckIndex(index, Count() - 1);
        return _core->items[static_cast<std::size_t>(index)];
    }
    auto begin() const { return _core->items.cbegin(); }
    auto end() const { return _core->items.cend(); }
    // Index of the first equal item, or -1.
    int IndexOf(const T& item) const {
        auto it = std::find(_core->items.begin(), _core->items.end(), item);
        return it == _core->items.end() ? -1 : static_cast<int>(it - _core->items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // ---- Changes
    void Add(T item) { Insert(Count(), std::move(item)); }
    // Throws ArgumentOutOfRangeException outside 0..Count().
    void Insert(int index, T item) {
        auto core = _core;
        core->CheckIndex(index, core->Count());
        core->items.insert(core->items.begin() + index, item);
        core->onAdd->Emit({index, std::move(item)});
        core->onCount->Emit(core->Count());
    }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    // Throws ArgumentOutOfRangeException outside 0..Count()-1.
    void RemoveAt(int index) {
        auto core = _core;
        core->CheckIndex(index, core->Count() - 1);
        T item = std::move(core->items[static_cast<std::size_t>(index)]);
        core->items.erase(core->items.begin() + index);
        core->onRemove->Emit({index, std::move(item)});
        core->onCount->Emit(core->Count());
    }
    void Clear() {
        auto core = _core;
        const bool hadItems = !core->items.empty();
        core->items.clear();
        core->onReset->Emit(Unit{});
        if (hadItems) core->onCount->Emit(core->Count());
    }

    // ---- Streams
    Observable<CollectionAddEvent<T>> ObserveAdd() const {
        return Observable<CollectionAddEvent<T>>(_core->onAdd);
    }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const {
        return Observable<CollectionRemoveEvent<T>>(_core->onRemove);
    }
    // The new count after each change that alters it; nothing at subscription.
    Observable<int> ObserveCountChanged() const { return Observable<int>(_core->onCount); }
    Observable<Unit> ObserveReset() const { return Observable<Unit>(_core->onReset); }

private:
    std::shared_ptr<Detail::CollectionCore<T>> _core = std::make_shared<Detail::CollectionCore<T>>();
};

} // namespace Engine
