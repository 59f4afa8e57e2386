/*
 * Awaits the tasks in order, holding the first error until after the loop so later tasks are still
 * awaited.
 */
#include "engine/async/WhenAll.h"

#include <exception>

namespace Engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Engine
