#pragma once
// The preferences store's file on disk: reading it with the reason it cannot be read, durable
// replacement through a temporary file of the writer's own, and the lock that keeps a second copy
// of the game from writing into the same folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Detail {

struct StoreFileRead {
    enum class Outcome { Missing, Read, NoPermission, NotRegular, Failed };
    Outcome outcome = Outcome::Missing;
    std::string text;    // Read: the whole file
    std::string problem; // otherwise: why it could not be read ("it is a folder, not a regular file")
};

// Reads `file` without following it into anything but a regular file (a FIFO never blocks).
StoreFileRead ReadStoreFile(const std::filesystem::path& file);

// Writes `text` to a new temporary file beside `file` (created exclusively, so no other writer
// or stale link shares it), syncs it, renames it over `file` and syncs the folder, so that the
// rename survives a crash. Empty on success, else the reason; a failed write leaves `file` as it
// was and no temporary behind.
std::string WriteDurably(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that a writer killed mid-write left beside `file`.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// An advisory lock on a folder, held while the object lives (and released by the system when the
// process dies).
class FolderLock {
public:
    enum class State { Held, InUse, Unavailable };
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State state() const { return _state; }

private:
    int _fd = -1;
    State _state = State::Unavailable;
};

} // namespace Engine::Detail
