#pragma once
// Helpers over any sequence (a range that can be walked more than once).
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Tarnix::Extensions {

class IEnumerableExtension {
public:
    // Calls action on each element, in the sequence's order.
    template <std::ranges::range Source, class Action> static void ForEach(Source&& source, Action action) {
        for (auto&& item : source)
            action(item);
    }

    // An element drawn uniformly with the shared random generator. An empty sequence is logged and
    // throws std::out_of_range; a sequence that shrank between the count and the walk is logged and
    // throws KeyNotFoundException.
    template <std::ranges::range Source> static auto GetRandomElement(const Source& source) {
        const auto count = std::ranges::distance(source);
        if (count == 0) {
            Engine::Debug::LogError("Couldn't get random element. Source IEnumerable is empty.");
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
        auto index = Engine::Random::Range(0, static_cast<int>(count));
        for (const auto& item : source)
            if (index-- == 0) return item;
        Engine::Debug::LogError("Couldn't get random element. Reason = unknown.");
        throw Engine::KeyNotFoundException("The sequence changed while an element was being picked.");
    }

    // Whether every element of target is in source (true for an empty target).
    template <std::ranges::range Source, std::ranges::range Target>
    static bool ContainsAllItems(const Source& source, const Target& target) {
        return std::ranges::all_of(target, [&](const auto& item) { return Contains(source, item); });
    }

    // Whether some element of target is in source (false for an empty target).
    template <std::ranges::range Source, std::ranges::range Target>
    static bool ContainsAnyItems(const Source& source, const Target& target) {
        return std::ranges::any_of(target, [&](const auto& item) { return Contains(source, item); });
    }

private:
    template <class Source, class Item> static bool Contains(const Source& source, const Item& item) {
        return std::ranges::find(source, item) != std::ranges::end(source);
    }
};

} // namespace Tarnix::Extensions
