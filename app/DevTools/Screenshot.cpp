/*
 * Polls two keys each frame, keeping the pause flag and file counter between frames.
 */
#include "app/DevTools/Screenshot.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "framework/common/Utils.h"

ENGINE_REGISTER(Screenshot);

void Screenshot::Awake() {
    // A disabled behaviour gets no Update calls, so neither key is read.
    if (!Engine::Platform::IsDebugBuild()) enabled(false);
}

void Screenshot::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        // The flag still holds the old state here: false sets the scale to 0, then flips to true.
        Engine::Time::timeScale(paused ? 1.0f : 0.0f);
        paused = !paused;
    }
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Return)) return;
    ++counter;
    const std::string name =
        Engine::Format("Screen{0}_{1}x{2}_{3}.png", counter, Engine::Screen::width(),
                       Engine::Screen::height(), Selvane::Common::Misc::Utils::Time::SecondsNow());
    Engine::ScreenCapture::CaptureScreenshot(name);
    Engine::Debug::Log("Screenshot " + name + " saved.");
}
