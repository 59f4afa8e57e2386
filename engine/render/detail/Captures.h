#pragma once
// Screen captures asked for and not yet written (paths, in order).
#include <string>
#include <vector>

namespace Engine::Detail {
std::vector<std::string>& PendingCaptures();
} // namespace Engine::Detail
