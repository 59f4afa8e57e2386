#pragma once
// Helpers over linked lists.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

namespace Selvane::Common::Extensions {

class ILinkedListExtension {
public:
    // Calls action on each value from the first to the last, as the list stood when the walk began,
    // so that the action may change the list.
    template <class T, class Action> static void ForEach(const std::list<T>& source, Action action) {
        const std::vector<T> values(source.begin(), source.end());
        for (const T& value : values)
            action(value);
    }
    // A value drawn uniformly; an empty list warns and gives T's empty value.
    template <class T> static T RandomElement(const std::list<T>& source) {
        if (source.empty()) {
            Engine::Debug::LogWarning("Trying to get random from empty collection!");
            return T{};
        }
        return *std::next(source.begin(), Engine::Random::Range(0, static_cast<int>(source.size())));
    }
    // RandomElement, then removes the first node that holds a value equal to it.
    template <class T> static T GetRandomAndRemove(std::list<T>& source) {
        T value = RandomElement(source);
        const auto found = std::find(source.begin(), source.end(), value);
        if (found != source.end()) source.erase(found);
        return value;
    }
};

} // namespace Selvane::Common::Extensions
