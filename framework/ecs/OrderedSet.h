#pragma once
// A hash set that walks in insertion order; the walk rules of OrderedMap apply.
#include "framework/ecs/OrderedMap.h"

#include <vector>

namespace Tarnix::Utilities {

template <class K, class Hash = SameKeyHash<K>, class Eq = SameKey<K>> class OrderedSet {
    struct Present {};
    using Map = OrderedMap<K, Present, Hash, Eq>;

public:
    class Iterator {
    public:
        explicit Iterator(typename Map::Iterator at) : _at(at) {}
        const K& operator*() const { return _at->first; }
        const K* operator->() const { return &_at->first; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        typename Map::Iterator _at;
    };

    // False when the key is already present.
    bool Add(K key) { return _map.Add(std::move(key), Present{}); }
    // False when the key is absent.
    bool Remove(const K& key) { return _map.Remove(key); }
    template <class Predicate> void RemoveIf(Predicate predicate) {
        _map.RemoveIf([&](const typename Map::Entry& entry) { return predicate(entry.first); });
    }
    void Clear() { _map.Clear(); }
    bool Contains(const K& key) const { return _map.Contains(key); }
    std::size_t Count() const { return _map.Count(); }
    bool Empty() const { return _map.Empty(); }
    // A copy in walk order, for walks whose callbacks may change the set.
    std::vector<K> ToVector() const {
        std::vector<K> out;
        out.reserve(Count());
        for (const K& key : *this)
            out.push_back(key);
        return out;
    }
    Iterator begin() const { return Iterator(_map.begin()); }
    Iterator end() const { return Iterator(_map.end()); }

private:
    Map _map;
};

} // namespace Tarnix::Utilities
