#pragma once
// Files and processes for the tests of content and saved data: a private temporary folder, whole
// files read and written, and work done in a child process (another copy of the game, a process
// killed mid-write, or one that runs as an account without root's right to read everything).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace TestFiles {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "tankmerge-test-XXXXXX").string();
        _path = ::mkdtemp(name.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(_path, fs::perms::owner_all, ignored);
        fs::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `body` in a forked child and gives back the text it returned, or "exit N" / "signal N"
// when it did not return. The child never runs the parent's tests or destructors.
inline std::string InChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string text = body();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(pipeFds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        std::_Exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return text + "signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return text + "exit " + std::to_string(WEXITSTATUS(status));
    return text;
}

// The same, with the child running as an ordinary account, so that file permissions hold for
// it even when the tests run as root. The folders it must reach need to be open to others.
inline std::string AsOrdinaryUser(const std::function<std::string()>& body) {
    return InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return std::string("no setuid");
        return body();
    });
}

} // namespace TestFiles
