// tankmerge: starts the engine and runs the game's frame loop.
#include "app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cstdio>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "tankmerge: %s\n%s", parsed.error.c_str(), App::Usage("tankmerge").c_str());
        return 2;
    }
    const App::CommandLine& options = *parsed.options;

    // Until the window renderer lands, every run is headless on the simulated clock.
    Engine::Runtime runtime;
    Engine::GameObject::Create("Sample");
    const long long frames = options.frames.value_or(600);
    for (long long i = 0; i < frames; ++i) runtime.Step();
    Engine::Debug::Log(Engine::Format("tankmerge: ran {0} frames", frames));
    return 0;
}
