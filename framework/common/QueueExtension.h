#pragma once
// Helpers over queues.
#include <queue>

namespace Selvane::Common::Extensions {

class QueueExtension {
public:
    // Calls action on each element from the front to the back; the queue keeps its elements.
    template <class T, class Container, class Action>
    static void ForEach(const std::queue<T, Container>& source, Action action) {
        std::queue<T, Container> walk = source;
        for (; !walk.empty(); walk.pop())
            action(walk.front());
    }
};

} // namespace Selvane::Common::Extensions
