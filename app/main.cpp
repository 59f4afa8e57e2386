// tankmerge: opens the window (or the offscreen display with --headless), starts the engine and
// runs the game's frame loop.
#include "app/CommandLine.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

// The scene the game opens, until the game's own start-up scene exists.
constexpr const char* FirstScene = "EngineSample";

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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "tankmerge: %s\n%s", parsed.error.c_str(), App::Usage("tankmerge").c_str());
        return 2;
    }
    const App::CommandLine& options = *parsed.options;

    // Headless runs step a manual clock one frame at a time, so a scripted run replays exactly.
    Engine::Runtime runtime(options.headless ? nullptr : std::make_unique<Engine::SystemClock>());
    // The game's physics layers, by the names its content and code use.
    Engine::LayerMask::DefineLayer(8, "tank");
    Engine::LayerMask::DefineLayer(9, "cell");
    Engine::WindowOptions window;
    window.title = "Tank Merge";
    window.headless = options.headless;
    std::string error;
    std::unique_ptr<Engine::RenderSystem> renderer = Engine::RenderSystem::Open(window, error);
    if (!renderer) return Fail(error);

    Engine::InputSystem input;
    if (!options.headless) input.AddSource(std::make_unique<Engine::SdlInputSource>());
    if (!options.inputScript.empty()) {
        Engine::ScriptedInput::Loaded loaded = Engine::ScriptedInput::Load(options.inputScript);
        if (!loaded.script) return Fail(loaded.error);
        input.AddSource(std::move(loaded.script));
    }
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        if (ec) return Fail(options.screenshotDir + ": cannot make the folder: " + ec.message());
    }

    // A machine without sound plays silently; the device says why once.
    Engine::SdlMixerDevice audio(options.headless ? Engine::SdlMixerDevice::Output::Dummy
                                                  : Engine::SdlMixerDevice::Output::Speakers);
    Engine::PlayerPrefs::Open(Engine::DataFolder::Resolve(options.dataDir));

    Engine::Resources::Root(options.assetsDir.empty() ? TANKMERGE_DEFAULT_ASSETS : options.assetsDir);
    try {
        Engine::SceneManager::LoadScene(FirstScene);
    } catch (const Engine::AssetError& e) {
        return Fail(e.what());
    }
    // The interface's pointer events come from the same touches as the game's.
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    events->AddComponent<Engine::EventSystem>();
    runtime.DontDestroyOnLoad(*events);

    // Without --frames a headless run stops after 600 frames; a window runs until it is closed (-1).
    const long long frames = options.frames ? *options.frames : options.headless ? 600 : -1;
    long long frame = 0;
    while ((frames < 0 || frame < frames) && !runtime.IsQuitting()) {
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
    if (!options.screenshot.empty() && !std::filesystem::exists(options.screenshot))
        return Fail(options.screenshot + ": the screenshot was not written");
    Engine::Debug::Log(Engine::Format("tankmerge: ran {0} frames", frame));
    return 0;
}
