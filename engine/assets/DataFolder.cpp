/*
 * Picks the saved-data folder from the first usable source and makes it on request. Resolve only
 * works out the path; Prepare creates the folder and reports failure as false with a text.
 */
#include "engine/assets/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Engine::DataFolder {
namespace {
constexpr const char* GameFolder = "tankmerge";

std::filesystem::path AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The entry's strings live in the local buffer, so the home folder is copied into the returned
    // path before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/";
}
} // namespace

std::filesystem::path Resolve(std::string_view flag) {
    return Resolve(flag, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path Resolve(std::string_view flag, const char* xdgDataHome, const char* home) {
    // Normalising is purely textual: "saves/../data" under /home/u becomes /home/u/data, with no
    // symbolic link followed.
    if (!flag.empty()) return std::filesystem::absolute(std::filesystem::path(flag)).lexically_normal();
    // The data-home rule ignores a relative XDG_DATA_HOME.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return (std::filesystem::path(xdgDataHome) / GameFolder).lexically_normal();
    // An empty or relative HOME counts as unset.
    const std::filesystem::path base =
        home && std::filesystem::path(home).is_absolute() ? std::filesystem::path(home) : AccountHome();
    return (base / ".local" / "share" / GameFolder).lexically_normal();
}

bool Prepare(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    if (std::filesystem::is_directory(folder, failure)) return true;
    std::filesystem::create_directories(folder, failure);
    // Reached only for a folder that was missing: one that already exists keeps its permissions,
    // and so do the parents made along the way.
    if (!failure) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, failure);
    if (!failure && std::filesystem::is_directory(folder, failure)) return true;
    error = "cannot make the data folder " + folder.string() +
            (failure ? ": " + failure.message() : ": it is not a folder");
    return false;
}

} // namespace Engine::DataFolder
