#pragma once
// The player's typed key-value store (int, float and string entries), kept in one JSON file.
// Durability:
// - A set goes to memory at once. At the end of the frame in which it happened (the EndOfFrame
//   phase of the running engine) a copy of the store is handed to a background writer; Save, quit
//   and closing hand over what is pending and wait until it is on disk. With no engine running,
//   only Save and closing write.
// - The writer keeps one write in flight and only the newest copy waiting behind it. A write goes
//   to a temporary file of its own that is synced and renamed over the old one, so a file is never
//   torn, and a kill loses at most the changes not yet handed over plus the write in flight.
//   Flushed() says what is known to be on disk. A write that fails is reported once (on the main
//   thread, at a later frame's end or on Save) and tried again at the next change; the values stay
//   in memory.
// - The store locks its folder. A second copy of the game on the same folder is told, with one
//   error, that the folder is in use; it reads the store and runs without saving, so that it can
//   never overwrite the progress the first copy makes.
// - A file that cannot be read is renamed aside ("prefs.json.corrupt-1", the next free number),
//   reported with one error, and the store starts empty: play goes on from defaults. A file the
//   player may not read is left untouched and nothing is saved over it. An entry that is not an
//   int, a float or a string, or does not fit its type (a float beyond the float range, an int
//   beyond 32 bits), falls back to its default alone: the other entries are kept and the file as
//   it was is copied aside.
// A key holds one value: a set of another type replaces it, a get of another type gives the
// default. Sets cost a hash look-up; nothing is formatted or written on the main thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PreferencesStore {
public:
    // What is known of the store's writes, counted in changes (each set or delete is one).
    struct FlushReport {
        std::uint64_t changes = 0;    // made in memory so far
        std::uint64_t handedOver = 0; // the newest copy given to the writer
        std::uint64_t onDisk = 0;     // the newest copy known to be on disk
        std::uint64_t writes = 0;     // completed writes
        std::uint64_t failures = 0;   // writes that failed
        bool saving = true;           // false when this copy runs without saving
    };

    // Opens the store kept in `file`; a missing file is an empty store.
    explicit PreferencesStore(std::filesystem::path file);
    // Writes what is pending and waits for it; never throws.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // Refuses (with an error) a value that is not finite: it would poison the save for good.
    void SetFloat(std::string_view key, float value);
    // Refuses (with an error) text that is not valid UTF-8: the file could not hold it.
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes pending changes now and waits for them; false when they are not on disk (reported).
    bool Save();
    const std::filesystem::path& File() const;
    FlushReport Flushed() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl; // shared with the end-of-frame hand-over, which must not outlive it
};

} // namespace Engine
