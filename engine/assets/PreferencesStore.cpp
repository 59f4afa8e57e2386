/*
 * Keeps typed entries in memory and saves them as whole snapshots through a background writer. A
 * set or delete raises a change count and schedules one end-of-frame call, which hands the writer
 * a copy when the count has moved since the last one. Flush is the blocking path for Save, quit
 * and destruction: it waits for the writer and compares the count on disk with the count in
 * memory. Loading happens once, on construction, and may turn saving off for the store's whole
 * life.
 */
#include "engine/assets/PreferencesStore.h"

#include "engine/assets/detail/StoreFile.h"
#include "engine/assets/detail/StoreText.h"
#include "engine/assets/detail/StoreWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

using Detail::StoreEntries;
using Detail::StoreValue;
using Outcome = Detail::StoreFileRead::Outcome;

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

// {"a", "b"} gives "a; b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += (out.empty() ? "" : "; ") + line;
    return out;
}

// The first "<file>.corrupt-N" that does not exist yet.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    // Asks about the link itself rather than its target, so a dangling link also counts as taken.
    // With corrupt-1 and corrupt-2 present the result ends in corrupt-3.
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file.string() + ".corrupt-" + std::to_string(n);
        if (std::error_code ignored;
            !std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)))
            return aside;
    }
}

} // namespace

// Must be owned by a shared_ptr: the engine callbacks take weak_from_this(), so they neither keep
// a closed store alive nor touch one that is gone.
struct PreferencesStore::Impl : std::enable_shared_from_this<Impl> {
    // The lock and the writer are built from the member `file`, since the parameter has been moved
    // from, so `file` must stay declared before them. A bare file name has no parent folder, and
    // then the current folder is locked. The write function owns a copy of the path and reads the
    // entries from the snapshot, so it uses no member of Impl while the main thread changes them.
    explicit Impl(std::filesystem::path path)
        : file(std::move(path)),
          lock(file.has_parent_path() ? file.parent_path() : std::filesystem::path(".")),
          writer([target = file](const Detail::StoreSnapshot& snapshot) {
              return Detail::WriteDurably(target, Detail::EncodeStore(snapshot.entries));
          }) {}

    std::filesystem::path file;
    StoreEntries entries;
    Detail::FolderLock lock;
    bool saving = true;              // false for a second copy, or over a file that must survive
    std::uint64_t changes = 0;       // sets and deletes so far
    std::uint64_t handedOver = 0;    // the change count of the newest copy given to the writer
    std::uint64_t seenFailures = 0;  // failed writes already looked at
    bool reportedWriteError = false; // one report per run of failed writes
    bool pendingCall = false;        // an end-of-frame call is scheduled
    Listeners::Id quitListener = 0;
    Detail::StoreWriter writer; // last: it stops, writing what it holds, before the rest goes

    bool CanSet(std::string_view key) {
        if (Detail::IsValidUtf8(key)) return true;
        Debug::LogError("PlayerPrefs: refused a key that is not valid UTF-8");
        return false;
    }

    // The key is copied into a string only when it is new. A value of another type replaces the
    // old one together with its type. Storing an equal value still counts as a change and leads to
    // a write.
    template <class T> void Set(std::string_view key, T value) {
        auto it = entries.find(key);
        if (it == entries.end())
            entries.emplace(std::string(key), std::move(value));
        else if (T* same = std::get_if<T>(&it->second))
            *same = std::move(value);
        else
            it->second = std::move(value);
        Changed();
    }

    // One call serves all changes of a frame: three sets raise the count by 3 but schedule once.
    // With no engine running the mark stays false, so the next change tries to schedule again.
    void Changed() {
        ++changes;
        if (!pendingCall) ScheduleEndOfFrame();
    }

    // Clears the store's mark of a pending end-of-frame call when the call is dropped with its
    // engine unrun (the call clears it itself when it runs).
    struct PendingMark {
        std::weak_ptr<Impl> impl;
        explicit PendingMark(std::weak_ptr<Impl> owner) : impl(std::move(owner)) {}
        // Moving empties the source's weak pointer, so only the last holder of the mark clears it,
        // however often the scheduled function is moved.
        PendingMark(PendingMark&&) noexcept = default;
        PendingMark& operator=(PendingMark&&) = delete;
        ~PendingMark() {
            if (auto owner = impl.lock()) owner->pendingCall = false;
        }
    };

    // A hand-over at the end of this frame, and a write on quit should the frame not get there.
    // Nothing here allocates once the engine's lists have their room.
    void ScheduleEndOfFrame() {
        Runtime* runtime = Runtime::TryCurrent();
        // The change stays in memory and counted; Save, closing or a later change made under an
        // engine will pick it up.
        if (!runtime) return;
        pendingCall = true;
        std::weak_ptr<Impl> self = weak_from_this();
        quitListener = runtime->OnQuit().Add([self] {
            if (auto impl = self.lock()) impl->Flush();
        });
        runtime->Schedule(FramePhase::EndOfFrame, [mark = PendingMark(self), runtime]() mutable {
            auto impl = mark.impl.lock();
            if (!impl) return;
            mark.impl.reset(); // this call is over: the one EndOfFrame may schedule stays marked
            // Cleared before EndOfFrame below, which may schedule the next call and set it again.
            impl->pendingCall = false;
            // Each scheduled call brings its own quit listener and takes it away here, so
            // listeners do not pile up over the frames.
            runtime->OnQuit().Remove(impl->quitListener);
            impl->EndOfFrame();
        });
    }

    // Hands the frame's changes over; while a write is under way, looks again at the next frame's
    // end so that a failure is reported on this thread soon after it happened.
    void EndOfFrame() {
        // The count may already be handed over when this call was scheduled only to watch a
        // running write, or when Save ran during the frame.
        if (saving && changes != handedOver) HandOver();
        LookAtWrites();
        if (!writer.Idle()) ScheduleEndOfFrame();
    }

    // The copy fills a snapshot the writer is done with, whose strings keep their room.
    void HandOver() {
        Detail::StoreSnapshot snapshot = writer.TakeSpare();
        // Makes the spare exactly as long as the store, so `into` cannot run past its end and no
        // entry of the older copy survives. A spare of 5 entries used for a store of 3 loses its
        // last two.
        snapshot.entries.resize(entries.size());
        auto into = snapshot.entries.begin();
        for (const auto& entry : entries) {
            into->first = entry.first;
            into->second = entry.second;
            ++into;
        }
        // The count travels with the copy and tells which state reached the disk. If it is 7 here
        // and one more set follows, `changes` is 8 and differs from `handedOver` until the next
        // hand-over.
        snapshot.changes = changes;
        writer.HandOver(std::move(snapshot));
        handedOver = changes;
    }

    // Everything on disk now; false when it is not.
    bool Flush() {
        // A copy that does not save can claim success only when nothing was changed.
        if (!saving) return changes == 0;
        // Lets a write already handed over finish first, so an up-to-date copy is not written
        // twice. If that write failed or was older, the current entries are handed over again,
        // which is how Save retries after a failure.
        writer.WaitIdle();
        if (writer.Report().onDisk != changes) {
            HandOver();
            writer.WaitIdle();
        }
        LookAtWrites();
        return writer.Report().onDisk == changes;
    }

    // Reports the first failure of a run and stays quiet until a write succeeds. Failure counts
    // seen as 1, then 2 give one error; a look that finds no new failure and the last write good
    // clears the mark, so a third failure is reported again.
    void LookAtWrites() {
        const Detail::WriteReport report = writer.Report();
        if (report.failures > seenFailures) {
            seenFailures = report.failures;
            if (!reportedWriteError)
                Debug::LogError("PlayerPrefs: could not save " + file.string() + " (" + report.lastError +
                                "); the values stay in memory and the next change tries again");
            reportedWriteError = true;
        } else if (!report.lastFailed) {
            reportedWriteError = false;
        }
    }

    void Open() {
        if (lock.state() == Detail::FolderLock::State::InUse) {
            saving = false;
            Debug::LogError("PlayerPrefs: the data folder of " + file.string() +
                            " is in use by another copy of the game; this copy runs without saving");
        } else if (lock.state() == Detail::FolderLock::State::Held) {
            // Only the lock's holder cleans up: in a second copy these files could belong to a
            // write the first copy has under way.
            Detail::RemoveStaleTemporaries(file);
        }
        Load();
    }

    // The entries are replaced only after the text decoded as a whole, so every early return
    // leaves the store empty. A missing file is the normal first start and is not reported.
    // Loading counts no change and so schedules no write.
    void Load() {
        Detail::StoreFileRead read = Detail::ReadStoreFile(file);
        if (read.outcome == Outcome::Missing) return;
        if (read.outcome == Outcome::NoPermission) return KeepUntouched(read.problem);
        if (read.outcome != Outcome::Read) return SetAside(read.problem);
        Detail::DecodedStore decoded = Detail::DecodeStore(read.text);
        if (!decoded.problem.empty()) return SetAside(decoded.problem);
        entries = std::move(decoded.entries);
        if (!decoded.badEntries.empty()) CopyAside(read.text, decoded.badEntries);
    }

    std::string CannotRead(const std::string& problem) const {
        return "PlayerPrefs: " + file.string() + " could not be read (" + problem + ")";
    }

    // Turning saving off is what protects the file, since the next write would rename a new one
    // over it. A store that was not saving already said so in Open, so its message leaves that
    // part out.
    void KeepUntouched(const std::string& problem) {
        const bool wasSaving = saving;
        saving = false;
        if (wasSaving)
            Debug::LogError(CannotRead(problem) +
                            "; it is left untouched, play goes on from defaults and nothing is saved");
        else
            Debug::LogError(CannotRead(problem) + "; play goes on from defaults");
    }

    void SetAside(const std::string& problem) {
        if (!saving) return KeepUntouched(problem); // the other copy's file
        const std::filesystem::path aside = FreeAsideName(file);
        // If the rename fails, the unread file is still in place and must not be overwritten,
        // hence KeepUntouched. CannotRead puts the problem in brackets, which is why this text
        // closes one and opens another: "could not be read (bad text) nor set aside (rename:
        // reason)".
        if (::rename(file.c_str(), aside.c_str()) != 0)
            return KeepUntouched(problem + ") nor set aside (rename: " + std::strerror(errno));
        Debug::LogError(CannotRead(problem) + "; it was kept as " + aside.string() +
                        " and play goes on from defaults");
    }

    // Copies rather than renames, because the good entries were loaded and the file stays in use.
    // The copy is made from the text read earlier, before any later save replaces the original.
    void CopyAside(const std::string& text, const std::vector<std::string>& bad) {
        const std::string what = "PlayerPrefs: " + file.string() + ": " + Joined(bad) +
                                 (bad.size() == 1 ? "; it falls" : "; they fall") +
                                 " back to the default and the other entries are kept";
        if (!saving) return Debug::LogError(what);
        const std::filesystem::path aside = FreeAsideName(file);
        const std::string error = Detail::WriteDurably(aside, text);
        Debug::LogError(what + (error.empty()
                                    ? "; the file as it was is kept as " + aside.string()
                                    : "; the file as it was could not be copied aside (" + error + ")"));
    }
};

PreferencesStore::PreferencesStore(std::filesystem::path file)
    : _impl(std::make_shared<Impl>(std::move(file))) {
    _impl->Open();
}

// An exception leaving a destructor would end the program, so whatever Flush throws becomes a log
// entry here.
PreferencesStore::~PreferencesStore() {
    try {
        _impl->Flush();
    } catch (const std::exception& e) {
        Debug::LogError("PlayerPrefs: could not save " + _impl->file.string() + " on closing (" + e.what() +
                        ")");
    } catch (...) {
        Debug::LogError("PlayerPrefs: could not save " + _impl->file.string() + " on closing");
    }
}

// get_if gives null for an entry of another type, so nothing is converted: a key set with SetFloat
// to 5 reads here as the default.
int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _impl->entries.find(key);
    const int* value = it == _impl->entries.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _impl->entries.find(key);
    const float* value = it == _impl->entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _impl->entries.find(key);
    const std::string* value = it == _impl->entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    if (_impl->CanSet(key)) _impl->Set(key, value);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!_impl->CanSet(key)) return;
    if (!std::isfinite(value))
        return Debug::LogError("PlayerPrefs: refused to store a value that is not finite under " +
                               Quoted(key));
    _impl->Set(key, value);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    if (!_impl->CanSet(key)) return;
    if (!Detail::IsValidUtf8(value))
        return Debug::LogError("PlayerPrefs: refused to store text that is not valid UTF-8 under " +
                               Quoted(key));
    _impl->Set(key, std::string(value));
}

bool PreferencesStore::HasKey(std::string_view key) const {
    return _impl->entries.find(key) != _impl->entries.end();
}

// Deleting a key that is not there is no change, so it causes no write.
void PreferencesStore::DeleteKey(std::string_view key) {
    auto it = _impl->entries.find(key);
    if (it == _impl->entries.end()) return;
    _impl->entries.erase(it);
    _impl->Changed();
}

void PreferencesStore::DeleteAll() {
    if (_impl->entries.empty()) return;
    _impl->entries.clear();
    _impl->Changed();
}

bool PreferencesStore::Save() {
    return _impl->Flush();
}

const std::filesystem::path& PreferencesStore::File() const {
    return _impl->file;
}

// The writer's figures come from one report, so they belong to the same moment. With `changes` 9
// and `onDisk` 7, the last two changes are not yet known to be saved.
PreferencesStore::FlushReport PreferencesStore::Flushed() const {
    const Detail::WriteReport report = _impl->writer.Report();
    return {_impl->changes, report.handedOver, report.onDisk, report.writes, report.failures, _impl->saving};
}

} // namespace Engine
