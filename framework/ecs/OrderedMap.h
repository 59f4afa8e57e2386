#pragma once
// A hash map that walks in insertion order, so that every walk over entities, components and
// systems is the same from run to run. Removal leaves a hole that later insertions compact away.
// Walk rules: removing during a walk is safe; adding or clearing is not (walk a snapshot when the
// walk calls code that may add).
#include "engine/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Tarnix::Utilities {

// Keys compare by identity: handles by the object they name (alive or not), other keys by ==.
template <class K> struct SameKey {
    bool operator()(const K& a, const K& b) const { return a == b; }
};
template <class T> struct SameKey<Engine::Ref<T>> {
    bool operator()(const Engine::Ref<T>& a, const Engine::Ref<T>& b) const {
        return a.ControlBlock() == b.ControlBlock();
    }
};

// Hashes what SameKey compares.
template <class K> struct SameKeyHash {
    std::size_t operator()(const K& key) const { return std::hash<K>{}(key); }
};
template <class T> struct SameKeyHash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& key) const {
        return std::hash<const void*>{}(static_cast<const void*>(key.ControlBlock()));
    }
};

template <class K, class V, class Hash = SameKeyHash<K>, class Eq = SameKey<K>> class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    class Iterator {
    public:
        using Slots = std::vector<std::optional<Entry>>;
        Iterator(Slots* slots, std::size_t at) : _slots(slots), _at(at) { Skip(); }
        Entry& operator*() const { return *(*_slots)[_at]; }
        Entry* operator->() const { return &*(*_slots)[_at]; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void Skip() {
            while (_at < _slots->size() && !(*_slots)[_at])
                ++_at;
        }
        Slots* _slots;
        std::size_t _at;
    };

    // ---- Changing: Add keeps an existing entry (and returns false).
    bool Add(K key, V value) {
        if (Locate(key) != Missing) return false;
        if (_holes > 16 && _holes * 2 > _slots.size()) Compact();
        if ((_slots.size() + 1) * 2 > _index.size()) Reindex(std::max<std::size_t>(16, _index.size() * 2));
        Place(key, static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back(std::in_place, std::move(key), std::move(value));
        ++_count;
        return true;
    }
    // False when the key is absent.
    bool Remove(const K& key) {
        const std::size_t at = Locate(key);
        if (at == Missing) return false;
        _slots[_index[at] - 1].reset();
        _index[at] = Removed;
        ++_holes;
        --_count;
        return true;
    }
    // Removes every entry the predicate (taking an Entry) holds for.
    template <class Predicate> void RemoveIf(Predicate predicate) {
        for (auto& slot : _slots)
            if (slot && predicate(*slot)) Remove(K(slot->first));
    }
    void Clear() {
        _slots.clear();
        std::fill(_index.begin(), _index.end(), Free);
        _holes = 0;
        _count = 0;
    }

    // ---- Reading
    V* Find(const K& key) {
        const std::size_t at = Locate(key);
        return at == Missing ? nullptr : &_slots[_index[at] - 1]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Locate(key) != Missing; }
    std::size_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    Iterator begin() const { return Iterator(Mutable(), 0); }
    Iterator end() const { return Iterator(Mutable(), _slots.size()); }

private:
    // The index is an open-addressed table of slot numbers + 1 (Free when empty, Removed a tombstone), so
    // that adding an entry allocates nothing but the occasional growth.
    static constexpr std::uint32_t Free = 0;
    static constexpr std::uint32_t Removed = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t Missing = std::numeric_limits<std::size_t>::max();

    std::size_t Home(const K& key) const {
        // Pointer-like keys hash to aligned values: spread them over the table.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull) >>
                                        32) &
               (_index.size() - 1);
    }
    std::size_t Locate(const K& key) const {
        if (_index.empty()) return Missing;
        for (std::size_t at = Home(key);; at = (at + 1) & (_index.size() - 1)) {
            const std::uint32_t slot = _index[at];
            if (slot == Free) return Missing;
            if (slot != Removed && Eq{}(_slots[slot - 1]->first, key)) return at;
        }
    }
    void Place(const K& key, std::uint32_t slot) {
        std::size_t at = Home(key);
        while (_index[at] != Free)
            at = (at + 1) & (_index.size() - 1);
        _index[at] = slot + 1;
    }
    void Reindex(std::size_t size) {
        _index.assign(size, Free);
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i]) Place(_slots[i]->first, static_cast<std::uint32_t>(i));
    }
    void Compact() {
        std::erase_if(_slots, [](const auto& slot) { return !slot; });
        _holes = 0;
        Reindex(_index.size());
    }
    std::vector<std::optional<Entry>>* Mutable() const {
        return const_cast<std::vector<std::optional<Entry>>*>(&_slots);
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::uint32_t> _index;
    std::size_t _holes = 0;
    std::size_t _count = 0;
};

} // namespace Tarnix::Utilities
