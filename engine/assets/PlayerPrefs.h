#pragma once
// The process-wide preferences store, as the game reaches it: PlayerPrefs::SetFloat("Money", m).
// Start-up opens it once in the data folder (DataFolder::Resolve); a call while it is not open
// throws InvalidOperationException. Durability: see PreferencesStore.h.
#include "engine/assets/PreferencesStore.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::PlayerPrefs {

// The store's file in a data folder.
inline constexpr const char* FileName = "prefs.json";

// Opens <dataFolder>/prefs.json, making the folder when missing; closes the store open before. A
// folder that cannot be made is reported, and play goes on (saving reports its own failures).
void Open(const std::filesystem::path& dataFolder);
// Writes what is pending and closes the store.
void Close();
bool IsOpen();
PreferencesStore& Store();

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes pending changes now.
void Save();

} // namespace Engine::PlayerPrefs
