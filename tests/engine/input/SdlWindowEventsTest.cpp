// The window's focus and minimise events pause and resume the engine; other window events do not.
#include "engine/core/Runtime.h"
#include "engine/input/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

class SdlWindowEvents : public ::testing::Test {
protected:
    SdlWindowEvents() { SDL_Init(SDL_INIT_EVENTS); }
    ~SdlWindowEvents() override { SDL_Quit(); }

    // Delivers the window event and returns whether the engine is paused afterwards.
    bool After(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
        std::vector<Engine::InputEvent> out;
        source.Poll(out);
        return runtime.IsPaused();
    }

    Engine::Runtime runtime;
    Engine::SdlInputSource source;
};

TEST_F(SdlWindowEvents, FocusAndMinimiseSendTheGameToTheBackgroundAndBack) {
    EXPECT_TRUE(After(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(After(SDL_WINDOWEVENT_MOVED)) << "other window events change nothing";
    EXPECT_FALSE(After(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(After(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(After(SDL_WINDOWEVENT_RESTORED));
}

} // namespace
