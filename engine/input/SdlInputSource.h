#pragma once
// The desktop's and the phone's events through SDL: the mouse's left button as finger 0, touch
// screens' fingers, keys (the platform back key as Escape), window resizes (the screen size
// follows), the window losing its focus or being minimised and coming back (the engine pauses and
// resumes) and the window's close button (the engine quits). SDL's video must be running.
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <map>

namespace Engine {

class SdlInputSource final : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;

private:
    int FingerFor(std::int64_t sdlFinger);
    std::map<std::int64_t, int> _fingers; // SDL finger ids -> ours, from 0 upwards
};

} // namespace Engine
