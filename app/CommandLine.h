#pragma once
// The game's command line: --headless, --frames N, --data-dir DIR, --assets DIR,
// --screenshot FILE, --screenshot-every K DIR, --input-script FILE, --notch N,
// --device-rating SCORE, --seed N.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool headless = false;
    std::optional<long long> frames; // stop after this many frames
    std::string dataDir;             // empty: $XDG_DATA_HOME/tankmerge
    std::string assetsDir;           // empty: the assets folder installed beside the program
    std::string screenshot;          // write the last frame here as a PNG
    long long screenshotEvery = 0;   // with screenshotDir: write every K-th frame
    std::string screenshotDir;
    std::string inputScript; // touches and keys to replay
    int notch = 0;           // pixels along the top kept out of the safe area, as a phone's notch
    // How capable the machine is, for the first run's quality choice (none: it cannot be rated).
    std::optional<float> deviceRating;
    // The random generator's first state, so that a scripted headless run replays exactly (none:
    // the device picks one).
    std::optional<std::uint32_t> seed;
};

struct ParseResult {
    std::optional<CommandLine> options; // empty when the arguments are wrong
    std::string error;                  // what was wrong, for the usage message
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);
// The file of frame `frame` under --screenshot-every: DIR/frame_000120.png.
std::string EveryFramePath(const std::string& dir, long long frame);

} // namespace App
