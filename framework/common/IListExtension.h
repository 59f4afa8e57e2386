#pragma once
// Helpers over lists. The walks re-read the count before every step and hand the action a copy of
// the element, so an action may add to the list (the new elements are visited too) or remove from
// it (removing the current element makes the walk skip the next one).
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Selvane::Common::Extensions {

class IListExtension {
public:
    // action(source[i], i) for i = 0, 1, ... while i is below the current count.
    template <class T, class Action> static void For(std::vector<T>& source, Action action) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            T item = source[i];
            action(item, static_cast<int>(i));
        }
    }
    // action(source[i]) for i = 0, 1, ... while i is below the current count.
    template <class T, class Action> static void ForEach(std::vector<T>& source, Action action) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            T item = source[i];
            action(item);
        }
    }
    // The first element; std::out_of_range for an empty list.
    template <class T> static T GetFirst(const std::vector<T>& source) { return source.at(0); }
    // The last element; std::out_of_range for an empty list.
    template <class T> static T GetLast(const std::vector<T>& source) { return source.at(source.size() - 1); }
    // An element drawn uniformly with the shared generator; std::out_of_range for an empty list.
    template <class T> static T RandomElement(const std::vector<T>& source) {
        return source.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(source.size()))));
    }
    // Removes and returns a uniformly drawn element; an empty list warns and gives T's empty value.
    template <class T> static T GetRandomAndRemove(std::vector<T>& source) {
        if (source.empty()) {
            Engine::Debug::LogWarning("Trying to get random from empty collection!");
            return T{};
        }
        const auto at = source.begin() + Engine::Random::Range(0, static_cast<int>(source.size()));
        T item = std::move(*at);
        source.erase(at, at + 1);
        return item;
    }
    // Shuffles in place: each position i in turn swaps with a uniform position in [i, count).
    template <class T> static void Shuffle(std::vector<T>& ts) {
        const int count = static_cast<int>(ts.size());
        for (int i = 0; i < count - 1; ++i)
            std::swap(ts[static_cast<std::size_t>(i)],
                      ts[static_cast<std::size_t>(Engine::Random::Range(i, count))]);
    }
};

} // namespace Selvane::Common::Extensions
