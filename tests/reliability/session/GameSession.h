#pragma once
// The whole game as the program runs it headless, inside a harness process: the manual clock, the
// shipped content, the null renderer, the input system with one source the harness feeds, the
// saved data in a folder of the harness's choosing, then the loader scene until the first round
// has started. Rounds and levels go on as in play; the harness drives frames with Step.
#include "engine/core/Runtime.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Quarvin::Ostrand::AppManagers {
class MGame;
class MData;
class MSaveLoad;
class MWorld;
} // namespace Quarvin::Ostrand::AppManagers

namespace Reliability {

// The harness's input: events queued for the next frame.
class QueuedInput final : public Engine::InputSource {
public:
    void Poll(std::vector<Engine::InputEvent>& out) override;
    std::vector<Engine::InputEvent> next;
};

class GameSession {
public:
    // Opens the store in `dataFolder` and boots; `error` says why the game did not reach its
    // first round within `bootSeconds` of game time (then the session must not be stepped).
    GameSession(const std::filesystem::path& dataFolder, std::string& error, double bootSeconds = 20);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Step() { runtime.Step(); }
    // Touches and keys for the next frame.
    void Queue(const Engine::InputEvent& event) { _input->next.push_back(event); }

    Quarvin::Ostrand::AppManagers::MGame* game() const;
    Quarvin::Ostrand::AppManagers::MData* data() const;
    Quarvin::Ostrand::AppManagers::MSaveLoad* saveLoad() const;
    Quarvin::Ostrand::AppManagers::MWorld* world() const;
    // The template name of the level in play ("" when none).
    std::string Level() const;
    int roundsStarted = 0;
    int roundsFinished = 0;

    Engine::Runtime runtime;

private:
    std::unique_ptr<Engine::RenderSystem> _renderer;
    Engine::InputSystem _inputSystem;
    QueuedInput* _input = nullptr;
};

} // namespace Reliability
