#pragma once
// A stack over a doubly linked list, bounded: pushing past the capacity drops the oldest element
// (the bottom); adding at the bottom past it drops the top. Elements compare with their own ==
// (shared pointers: by identity). Walks run top to bottom.
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <vector>

namespace Quarvin::Utils {

template <class T> class ExtendedStack {
public:
    ExtendedStack() = default;
    explicit ExtendedStack(int maxSize) : m_MaxSize(maxSize) {}

    int Count() const { return static_cast<int>(m_InternalCollection.size()); }
    // On top; the bottom goes when the capacity is exceeded.
    void Push(T item) {
        m_InternalCollection.push_front(std::move(item));
        if (Count() > m_MaxSize) m_InternalCollection.pop_back();
    }
    // At the bottom; the top goes when the capacity is exceeded.
    void Add(T item) {
        m_InternalCollection.push_back(std::move(item));
        if (Count() > m_MaxSize) m_InternalCollection.pop_front();
    }
    void Clear() { m_InternalCollection.clear(); }
    // An empty predicate clears; otherwise, for each element of a top-to-bottom snapshot that the
    // predicate holds for, the first equal element (from the top) goes.
    void RemoweAll(const std::function<bool(const T&)>& predicate) {
        if (!predicate) return Clear();
        const std::vector<T> snapshot = ToArray();
        for (const T& item : snapshot)
            if (predicate(item)) Remove(item);
    }
    // The first element equal to item, from the top; nothing when absent.
    void Remove(const T& item) {
        auto it = std::find(m_InternalCollection.begin(), m_InternalCollection.end(), item);
        if (it != m_InternalCollection.end()) m_InternalCollection.erase(it);
    }
    bool Contains(const T& item) const {
        return std::find(m_InternalCollection.begin(), m_InternalCollection.end(), item) !=
               m_InternalCollection.end();
    }
    // The top element, or T{} when empty.
    T Peek() const { return m_InternalCollection.empty() ? T{} : m_InternalCollection.front(); }
    // The top element, removed; InvalidOperationException when empty.
    T Pop() {
        RequireElements();
        T top = std::move(m_InternalCollection.front());
        m_InternalCollection.pop_front();
        return top;
    }
    // Top first.
    std::vector<T> ToArray() const {
        return std::vector<T>(m_InternalCollection.begin(), m_InternalCollection.end());
    }
    // Replaces the top element; InvalidOperationException when empty.
    void PushOverride(T item) {
        RequireElements();
        m_InternalCollection.pop_front();
        m_InternalCollection.push_front(std::move(item));
    }
    auto begin() const { return m_InternalCollection.begin(); }
    auto end() const { return m_InternalCollection.end(); }

private:
    void RequireElements() const {
        if (m_InternalCollection.empty()) throw Engine::InvalidOperationException("The LinkedList is empty.");
    }

    int m_MaxSize = std::numeric_limits<int>::max();
    std::list<T> m_InternalCollection;
};

} // namespace Quarvin::Utils
