/*
 * Turns the program's arguments into a CommandLine, reading them once from left to right. Each
 * option checks its own value, through Count or Score where it is a number, and the first bad one
 * ends the parse with a message and no options. An option given twice keeps the later value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>

namespace App {
namespace {

// A whole number from `min` up, or nothing.
std::optional<long long> Count(const std::string& text, long long min) {
    long long n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The end check refuses trailing text: "12x" parses as 12 but stops at the x. Empty text, a
    // leading space or plus sign, and a number too large for long long fail too.
    if (ec != std::errc() || end != text.data() + text.size() || n < min) return std::nullopt;
    return n;
}

// A number from 0 up, or nothing.
std::optional<float> Score(const std::string& text) {
    float score = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), score);
    // Written as !(score >= 0) because a NaN fails every comparison: score < 0 would let it
    // through.
    if (ec != std::errc() || end != text.data() + text.size() || !(score >= 0)) return std::nullopt;
    return score;
}

} // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option. With "--frames --seed", the text "--seed" becomes the frame count
        // and is refused. At the end of the list it gives null and leaves i alone.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return {std::nullopt, "--frames needs a number of frames"};
            options.frames = Count(*v, 0);
            if (!options.frames)
                return {std::nullopt, "--frames needs a whole number of frames, got \"" + *v + "\""};
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--input-script" ||
                   arg == "--screenshot") {
            const std::string* v = value();
            const bool isFolder = arg == "--data-dir" || arg == "--assets";
            // An empty path is refused because an empty string in the options already means that
            // the argument was not given.
            if (!v || v->empty())
                return {std::nullopt, arg + (isFolder ? " needs a folder" : " needs a file")};
            // The last branch stands for --input-script, so a path option added to the condition
            // above needs its own branch here, or its value would land in inputScript.
            std::string& field = arg == "--data-dir"     ? options.dataDir
                                 : arg == "--assets"     ? options.assetsDir
                                 : arg == "--screenshot" ? options.screenshot
                                                         : options.inputScript;
            field = *v;
        } else if (arg == "--notch") {
            const std::string* v = value();
            const std::optional<long long> pixels = v ? Count(*v, 0) : std::nullopt;
            // The upper bound also keeps the cast to int below from losing digits.
            if (!pixels || *pixels > 100000) return {std::nullopt, "--notch needs a number of pixels"};
            options.notch = static_cast<int>(*pixels);
        } else if (arg == "--device-rating") {
            const std::string* v = value();
            options.deviceRating = v ? Score(*v) : std::nullopt;
            if (!options.deviceRating) return {std::nullopt, "--device-rating needs a score from 0"};
        } else if (arg == "--seed") {
            const std::string* v = value();
            const std::optional<long long> seed = v ? Count(*v, 0) : std::nullopt;
            // Compared while still a long long: after the cast, 4294967296 would have wrapped to 0
            // and passed for a valid seed.
            if (!seed || *seed > UINT32_MAX)
                return {std::nullopt, "--seed needs a whole number from 0 to 4294967295"};
            options.seed = static_cast<std::uint32_t>(*seed);
        } else if (arg == "--screenshot-every") {
            const std::string* k = value();
            const std::optional<long long> every = k ? Count(*k, 1) : std::nullopt;
            if (!every)
                return {std::nullopt, "--screenshot-every needs a number of frames from 1, then a folder"};
            // The second value() call reads the argument after the number, so the order is fixed:
            // K, then the folder. Both fields are set only once both values have passed.
            const std::string* dir = value();
            if (!dir || dir->empty())
                return {std::nullopt, "--screenshot-every needs a folder after the number"};
            options.screenshotEvery = *every;
            options.screenshotDir = *dir;
        } else {
            // Stray words end up here as well, since there are no positional arguments.
            return {std::nullopt, "unknown argument \"" + arg + "\""};
        }
    }
    return {options, ""};
}

// This text is kept by hand beside the branches of ParseCommandLine, so a change to an option has
// to be made in both.
std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--data-dir DIR] [--assets DIR] [--screenshot FILE]\n"
           "       [--screenshot-every K DIR] [--input-script FILE] [--notch N]\n"
           "       [--device-rating SCORE] [--seed N]\n"
           "  --headless              run without a window, on a simulated clock\n"
           "  --frames N              stop after N frames\n"
           "  --data-dir DIR          keep saved progress in DIR (default $XDG_DATA_HOME/tankmerge)\n"
           "  --assets DIR            read the game's content from DIR\n"
           "  --screenshot FILE       write the last frame to FILE as a PNG\n"
           "  --screenshot-every K DIR  write every K-th frame into DIR\n"
           "  --input-script FILE     replay the touches and keys of a JSON script\n"
           "  --notch N               keep the interface out of the top N pixels, as a phone's notch\n"
           "  --device-rating SCORE   how capable this machine is, for the first run's graphics quality\n"
           "  --seed N                start the random generator at N, so that a scripted run replays\n";
}

std::string EveryFramePath(const std::string& dir, long long frame) {
    char name[32];
    // Padding to six digits keeps names in frame order when sorted, up to frame 999999. A longer
    // number widens the name instead of being cut, and even the longest long long fits the 32
    // bytes.
    std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
    return dir + "/" + name;
}

} // namespace App
