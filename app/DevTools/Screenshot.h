#pragma once
// A developer's keys, in debug builds only (elsewhere it does nothing): Space pauses the game
// (time scale 0) and resumes it (time scale 1); Return saves the screen, at the end of the frame,
// as "Screen{counter}_{width}x{height}_{seconds}.png" in the working folder, the counter going up
// first (the first file is number 2) and the seconds those of the local time since year 1 in full,
// so that no run writes over another's files. Both keys are read each frame, Space first.
#include "engine/core/Component.h"

class Screenshot final : public Engine::Behaviour {
    ENGINE_TYPE(Screenshot, Engine::Behaviour)
public:
    Screenshot() = default;

    int counter = 1;
    bool paused = false;

protected:
    void Awake() override;
    void Update() override;
};
