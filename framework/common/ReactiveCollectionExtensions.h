#pragma once
// Helpers over reactive collections; the walks re-read the count before every step and hand the
// action copies, so an action may change the collection.
#include "engine/rx/ReactiveCollection.h"

namespace Selvane::Common::Extensions {

class ReactiveCollectionExtensions {
public:
    // action(source[i]) for i = 0, 1, ... while i is below the current count.
    template <class T, class Action>
    static void ForEach(const Engine::ReactiveCollection<T>& source, Action action) {
        for (int i = 0; i < source.Count(); ++i) {
            T item = source[i];
            action(item);
        }
    }
    // action(source[i], source[j]) for every pair of positions i < j: i ascending, then j ascending.
    template <class T, class Action>
    static void ForEachPair(const Engine::ReactiveCollection<T>& source, Action action) {
        for (int i = 0; i < source.Count(); ++i)
            for (int j = i + 1; j < source.Count(); ++j) {
                T first = source[i];
                T second = source[j];
                action(first, second);
            }
    }
};

} // namespace Selvane::Common::Extensions
