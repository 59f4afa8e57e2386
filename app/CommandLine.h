#pragma once
// The game's command line: --headless, --frames N, --data-dir DIR, --assets DIR.
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames; // stop after this many frames
    std::string dataDir;             // empty: $XDG_DATA_HOME/tankmerge
    std::string assetsDir;           // empty: the assets folder installed beside the program
};

struct ParseResult {
    std::optional<CommandLine> options; // empty when the arguments are wrong
    std::string error;                  // what was wrong, for the usage message
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);

} // namespace App
