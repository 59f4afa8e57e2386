#pragma once
// The player's typed key-value store (int, float and string entries), kept in one JSON file.
// Durability:
// - A set goes to memory at once and reaches the file at the end of the frame in which it
//   happened (the EndOfFrame phase of the running engine), on Save, on quit and when the store
//   closes. With no engine running, only Save and closing write.
// - A write goes to a temporary file that is synced and renamed over the old one, so a crash loses
//   at most the current frame and never leaves a torn file. A write that fails is reported once
//   and tried again at the next change; the values stay in memory.
// - A file that cannot be read is renamed aside ("prefs.json.corrupt-1", the next free number),
//   reported with one error, and the store starts empty: play goes on from defaults.
// A key holds one value: a set of another type replaces it, a get of another type gives the
// default. Sets cost a hash look-up; nothing is formatted or written until the frame ends.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PreferencesStore {
public:
    // Opens the store kept in `file`; a missing file is an empty store.
    explicit PreferencesStore(std::filesystem::path file);
    // Writes what is pending.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // Refuses (with an error) a value that is not finite: it would poison the save for good.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes pending changes now; false when the file could not be written (reported).
    bool Save();
    const std::filesystem::path& File() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl; // shared with the end-of-frame write, which must not outlive it
};

} // namespace Engine
