/*
 * Free functions that forward to one PreferencesStore kept in a function-local static pointer.
 * Open fills the pointer and Close empties it; the value functions reach the store through
 * Store(), which throws while it is empty.
 */
#include "engine/assets/PlayerPrefs.h"

#include "engine/assets/DataFolder.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

#include <memory>

namespace Engine::PlayerPrefs {
namespace {
std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> store;
    return store;
}
} // namespace

void Open(const std::filesystem::path& dataFolder) {
    // The old store goes first, so its last flush is finished before the new one reads a file that
    // may be the same.
    Close();
    // A folder that could not be made is only logged: the store is still built, so later calls
    // find it open.
    if (std::string error; !DataFolder::Prepare(dataFolder, error)) Debug::LogError("PlayerPrefs: " + error);
    Current() = std::make_unique<PreferencesStore>(dataFolder / FileName);
}

void Close() {
    Current().reset();
}

bool IsOpen() {
    return Current() != nullptr;
}

PreferencesStore& Store() {
    if (!Current()) throw InvalidOperationException("PlayerPrefs is used before PlayerPrefs::Open");
    return *Current();
}

int GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
void Save() {
    Store().Save();
}

} // namespace Engine::PlayerPrefs
