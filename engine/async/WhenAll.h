#pragma once
// Joining tasks: the joined task ends when the last of them has ended. When some failed it then
// rethrows the first error in argument order (a cancellation counts as an error).
#include "engine/async/Task.h"

#include <concepts>
#include <vector>

namespace Engine {

Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
requires(std::same_as<Tasks, Task<>>&&...) Task<> WhenAll(Tasks... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(Tasks));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

} // namespace Engine
