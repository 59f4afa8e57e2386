// tankmerge: opens the window (or the offscreen display with --headless), starts the engine and
// runs the game's frame loop.
#include "app/CommandLine.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/Analytics.h"
#include "engine/services/DeviceRating.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SafeArea.h"
#include "framework/studio/CoroutineManager.h"
#include "framework/studio/QuarvinLog.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

// The stop signal that arrived (SIGINT or SIGTERM), 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
    stopSignal = signal;
}

// From here on SIGINT and SIGTERM end the frame loop, so that the run closes and saves as at its
// end. Installed after SDL, whose own handlers only queue a quit event that a headless run never
// reads; a signal that arrived while they were blocked is taken now.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&signals, signal);
    }
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

// Why a screenshot cannot be written at `path` (its folder is missing, its name too long), or
// nothing; checked before the run so that it fails at once with one line.
std::string ScreenshotProblem(const std::string& path) {
    const std::filesystem::path file(path);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return error ? error.message() : "its folder is a file";
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) return error.message();
    if (std::filesystem::is_directory(status)) return "it is a folder";
    return {};
}

// The boot scene: its loader brings up the game scene.
constexpr const char* FirstScene = "Loading";

// One line of the program's own on its standard output.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Fail(const std::string& error) {
    std::fprintf(stderr, "tankmerge: %s\n", error.c_str());
    return 1;
}

// A windowed frame waits out the rest of its share of a second at the target frame rate.
void Pace(std::chrono::steady_clock::time_point frameStart) {
    const int fps = Engine::QualitySettings::targetFrameRate();
    if (fps <= 0) return;
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
}

int Run(const App::CommandLine& options) {
    if (!options.screenshot.empty())
        if (const std::string problem = ScreenshotProblem(options.screenshot); !problem.empty())
            return Fail(options.screenshot + ": cannot write the screenshot there: " + problem);

    // Headless runs step a manual clock one frame at a time and, given a seed, draw the same random
    // numbers, so a scripted run replays exactly.
    if (options.seed) Engine::Random::InitState(*options.seed);
    Engine::Runtime runtime(options.headless ? nullptr : std::make_unique<Engine::SystemClock>());
    // The content's project settings name the physics layers that the rest of the content uses.
    Engine::Resources::Root(options.assetsDir.empty() ? TANKMERGE_DEFAULT_ASSETS : options.assetsDir);
    const Engine::ProjectSettings* settings = nullptr;
    try {
        settings = Engine::ProjectSettings::Apply();
    } catch (const Engine::AssetError& e) {
        return Fail(e.what());
    }
    if (!settings) return Fail((Engine::Resources::Root() / "ProjectSettings.json").string() + ": missing");
    Engine::WindowOptions window;
    window.title = settings->productName;
    window.headless = options.headless;
    std::string error;
    std::unique_ptr<Engine::RenderSystem> renderer = Engine::RenderSystem::Open(window, error);
    if (!renderer) return Fail(error);
    if (options.notch > 0) {
        const int height = Engine::Screen::height();
        const float clear = static_cast<float>(std::max(0, height - options.notch));
        Engine::Screen::SetSafeArea({0, 0, static_cast<float>(Engine::Screen::width()), clear});
    }

    Engine::InputSystem input;
    if (!options.headless) input.AddSource(std::make_unique<Engine::SdlInputSource>());
    if (!options.inputScript.empty()) {
        try {
            input.AddSource(Engine::ScriptedInput::Load(options.inputScript));
        } catch (const Engine::AssetError& e) {
            return Fail(e.what());
        }
    }
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) return Fail(options.screenshotDir + ": cannot make the folder: " + ec.message());
    }

    // A machine without sound plays silently; the device says why once.
    Engine::SdlMixerDevice audio(options.headless ? Engine::SdlMixerDevice::Output::Dummy
                                                  : Engine::SdlMixerDevice::Output::Speakers);
    const std::filesystem::path dataFolder = Engine::DataFolder::Resolve(options.dataDir);
    Engine::PlayerPrefs::Open(dataFolder);
    // A desktop cannot rate itself: the quality of a first run comes from the score it is given.
    if (options.deviceRating) Engine::DeviceRating::SetScore(*options.deviceRating);
    // The level events go to a file of JSON lines in the data folder; nothing leaves the machine.
    Engine::Analytics::Install(std::make_shared<Engine::FileAnalytics>(dataFolder));
    StopOnSignals();

    // The studio logger comes first: from here on the engine's log is kept, not printed, as on a
    // device; the program's own lines below go straight to the terminal.
    Quarvin::Utils::QuarvinLog::Init();
    try {
        Engine::SceneManager::LoadScene(FirstScene);
    } catch (const Engine::AssetError& e) {
        return Fail(e.what());
    }
    Quarvin::Utils::CoroutineManager::Init();
    // The interface's pointer events come from the same touches as the game's.
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    runtime.DontDestroyOnLoad(*events);

    // Without --frames a headless run stops after 600 frames; a window runs until it is closed (-1).
    const long long frames = options.frames ? *options.frames : options.headless ? 600 : -1;
    long long frame = 0;
    while ((frames < 0 || frame < frames) && !runtime.IsQuitting() && !stopSignal) {
        ++frame;
        if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0)
            Engine::ScreenCapture::CaptureScreenshot(App::EveryFramePath(options.screenshotDir, frame));
        if (!options.screenshot.empty() && frame == frames)
            Engine::ScreenCapture::CaptureScreenshot(options.screenshot);
        const auto start = std::chrono::steady_clock::now();
        runtime.Step();
        if (!options.headless) Pace(start);
    }
    runtime.Quit();
    Engine::PlayerPrefs::Close();
    if (stopSignal) {
        Say(Engine::Format("tankmerge: stopped by signal {0} after {1} frames", int(stopSignal), frame));
        return 128 + stopSignal; // as a shell reports a run its signal ended
    }
    if (std::error_code error;
        !options.screenshot.empty() && !std::filesystem::exists(options.screenshot, error))
        return Fail(options.screenshot + ": the screenshot was not written");
    Say(Engine::Format("tankmerge: ran {0} frames", frame));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "tankmerge: %s\n%s", parsed.error.c_str(), App::Usage("tankmerge").c_str());
        return 2;
    }
    // Whatever the run could not handle itself still ends as one error line, not a crash.
    try {
        return Run(*parsed.options);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
