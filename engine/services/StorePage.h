#pragma once
// The game's page in the app store: the store's address (an https origin such as
// "https://play.google.com", a setting), the path "/store/apps/details?id=" and the game's
// package name.
#include <optional>
#include <string>

namespace Engine::StorePage {

// The page's address, or nothing when the store is not a bare https origin (scheme and host,
// an optional port, nothing after) or the package name is not dot-separated parts of letters,
// digits and underscores, each starting with a letter.
std::optional<std::string> Link(const std::string& storeOrigin, const std::string& packageName);
// Opens the page through the browser; refuses (with an error in the log) what Link refuses.
bool Open(const std::string& storeOrigin, const std::string& packageName);

} // namespace Engine::StorePage
