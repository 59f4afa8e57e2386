#pragma once
// The registry's live list of the infos registered under one class, in joining order, seen as
// infos of that class T. A view: cheap to copy, never a copy of the list, and it sees every later
// join and leave. Walks follow std::list's rules: joins during a walk are safe, and so is the
// leaving of any info but the one the walk stands on.
#include "engine/core/Object.h"
#include "framework/common/InfoSystemsFwd.h"

#include <cstddef>
#include <iterator>
#include <list>

namespace Selvane::Common::InfoSystems::SystemImplementation {

// What the registry keeps for one class; each entry's object derives from that class.
using InfoNodes = std::list<Engine::Ref<InfoImplementation::BaseInfoCore<>>>;

template <class T> class InfoLinkedList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(InfoNodes::const_iterator at) : _at(at) {}
        T& operator*() const { return static_cast<T&>(**_at); }
        T* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        InfoNodes::const_iterator _at;
    };

    explicit InfoLinkedList(const InfoNodes& nodes) : _nodes(&nodes) {}

    Iterator begin() const { return Iterator(_nodes->begin()); }
    Iterator end() const { return Iterator(_nodes->end()); }
    int Count() const { return static_cast<int>(_nodes->size()); }
    bool Empty() const { return _nodes->empty(); }

private:
    const InfoNodes* _nodes;
};

} // namespace Selvane::Common::InfoSystems::SystemImplementation
