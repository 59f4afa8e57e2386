#pragma once
// Where the player's saved data lives.
#include <filesystem>
#include <string_view>

namespace Engine::DataFolder {

// `flag` (--data-dir) when given, made absolute; else $XDG_DATA_HOME/tankmerge when that is an
// absolute path; else $HOME/.local/share/tankmerge (the account's home folder when HOME is unset).
std::filesystem::path Resolve(std::string_view flag);
// The same with the environment given.
std::filesystem::path Resolve(std::string_view flag, const char* xdgDataHome, const char* home);
// Makes the folder (private to the user) and its parents when missing; false with `error` when
// it cannot be made or is not a folder.
bool Prepare(const std::filesystem::path& folder, std::string& error);

} // namespace Engine::DataFolder
