#include "app/CommandLine.h"

#include <charconv>

namespace App {

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)flag;
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
            long long n = 0;
            if (!v) return {std::nullopt, "--frames needs a number of frames"};
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n < 0)
                return {std::nullopt, "--frames needs a whole number of frames, got \"" + *v + "\""};
            options.frames = n;
        } else if (arg == "--data-dir" || arg == "--assets") {
            const std::string* v = value(arg.c_str());
            if (!v || v->empty()) return {std::nullopt, arg + " needs a folder"};
            (arg == "--data-dir" ? options.dataDir : options.assetsDir) = *v;
        } else {
            return {std::nullopt, "unknown argument \"" + arg + "\""};
        }
    }
    return {options, ""};
}

std::string Usage(const std::string& program) {
    return "usage: " + program + " [--headless] [--frames N] [--data-dir DIR] [--assets DIR]\n"
           "  --headless      run without a window, on a simulated clock\n"
           "  --frames N      stop after N frames\n"
           "  --data-dir DIR  keep saved progress in DIR (default $XDG_DATA_HOME/tankmerge)\n"
           "  --assets DIR    read the game's content from DIR\n";
}

} // namespace App
