/*
 * Loads a file whole, replaces it in one step by renaming a finished temporary over it, and guards
 * its folder with flock. System call failures come back as an outcome or a text, not as
 * exceptions. The writer and the cleanup share one naming pattern through TemporaryPrefix. The
 * cleanup cannot tell a dead writer's temporary from a live one's, so no other writer may be busy
 * with the file when it runs.
 */
#include "engine/assets/detail/StoreFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Detail {
namespace {

// The default argument reads errno at the call, so a caller that makes other calls in between must
// save it and pass it.
std::string Failure(const std::string& what, int error = errno) {
    return what + ": " + std::strerror(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    // A bare "prefs.json" has an empty parent path, which cannot be opened; "." stands for the
    // same folder.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string TemporaryPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a file";
}

// write() may take less than it is offered: if 6 of 10 bytes go out, the next turn offers the last
// 4. On false, errno still tells why.
bool WriteAll(int fd, std::string_view text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

StoreFileRead ReadStoreFile(const std::filesystem::path& file) {
    using Outcome = StoreFileRead::Outcome;
    StoreFileRead read;
    // O_NONBLOCK lets the open of a FIFO return without a writer, so that the type check below can
    // refuse it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // No file, no folder to hold one, or a name no file can have.
        if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) return read;
        read.outcome = error == EACCES || error == EPERM ? Outcome::NoPermission : Outcome::Failed;
        read.problem = Failure("it cannot be opened", error);
        return read;
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the file examined is the one that is read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.outcome = Outcome::NotRegular;
        read.problem = std::string("it is ") + KindOf(info.st_mode) + ", not a regular file";
        ::close(fd);
        return read;
    }
    read.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    for (;;) {
        // Also reached at the normal end: a 100-byte file fills the buffer, which grows to 4196 so
        // that read() has room to report 0 for the end.
        if (done == read.text.size()) read.text.resize(done + 4096); // the file grew since fstat
        const ssize_t n = ::read(fd, read.text.data() + done, read.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read.outcome = Outcome::Failed;
            read.problem = Failure("it cannot be read");
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (read.outcome == Outcome::Failed) return read;
    read.text.resize(done);
    read.outcome = Outcome::Read;
    return read;
}

std::string WriteDurably(const std::filesystem::path& file, std::string_view text) {
    // In the same folder because rename() cannot cross file systems. mkostemp replaces the X's in
    // place, so `temp` then holds the real name.
    std::string temp = (FolderOf(file) / (TemporaryPrefix(file) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Failure("cannot create a temporary file beside " + file.string());
    std::string error;
    // The data is synced before the rename; otherwise a crash could leave the new name on a file
    // whose contents never reached the disk.
    if (!WriteAll(fd, text))
        error = Failure("cannot write " + temp);
    else if (::fsync(fd) != 0)
        error = Failure("cannot sync " + temp);
    if (::close(fd) != 0 && error.empty()) error = Failure("cannot close " + temp);
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0) error = Failure("cannot rename " + temp);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    if (const int dir = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = TemporaryPrefix(file);
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // 6 is the length of the XXXXXX part: "prefs.json.tmp-a1B2c3" goes, "prefs.json.tmp-old"
        // stays.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix)) ::unlink(it->path().c_str());
    }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_fd < 0) return;
    // LOCK_NB fails at once instead of waiting. The lock belongs to this open descriptor, so a
    // second FolderLock on the folder gets InUse even in the same process.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    // errno is read before close(), which may change it.
    _state = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
    ::close(_fd);
    _fd = -1;
}

FolderLock::~FolderLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace Engine::Detail
