#pragma once
// A player that plays the whole game through its touch screen only: it looks at what the screen
// shows (the buttons that can be pressed, the tanks standing on the grid's cells) and touches it,
// one gesture at a time, a frame at a time. Greedy: on the end screen it continues, in the merge
// phase it merges the highest equal pair, else buys a tank it can pay for while a cell is free
// (one that pairs with a lone tank first, else the cheaper), else presses Fight. It keeps a record
// of every round it played.
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/rx/CompositeDisposable.h"
#include "session/GameSession.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Play {

struct RoundRecord {
    int level = 0; // the 0-based index of the level played
    bool won = false;
    int peakTank = 0;     // the highest tank level on the grid when Fight was pressed
    int tanks = 0;        // the tanks on the grid then
    int tutorialStep = 0; // the tutorial step then (3: over)
};

// What the game was doing when the bot last looked.
enum class Phase { Merge, Battle, EndScreen };

class Bot {
public:
    explicit Bot(Reliability::GameSession& session);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Looks at the screen, touches it if there is something to do, and plays one frame.
    void Frame();
    // Frame's first half: looks and queues this frame's touch, if any; the frame is then the
    // caller's to play.
    void Act();

    const std::vector<RoundRecord>& rounds() const { return _rounds; }
    Phase phase() const { return _phase; }
    // The bot's last look queued a touch.
    bool touched() const { return _touched; }
    long frames() const { return _frames; }

private:
    void Decide();
    bool TapButton(const std::string& name);
    bool BuyTank();
    bool MergeHighestPair();
    int PeakTank(int* count) const;
    void Tap(Engine::Vector2 at);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);

    Reliability::GameSession& _session;
    std::deque<Engine::InputEvent> _gesture; // the touches of the gesture under way, one a frame
    int _settle = 0;                         // frames to wait before the next decision
    std::function<void()> _check;            // judges the gesture once it has settled
    int _fights = 0;
    int _looked = 0;       // the rounds whose start the bot has waited out
    int _failedMerges = 0; // drags this round that left the grid as it was
    int _maxOt = 0, _maxAoe = 0;
    Phase _phase = Phase::Merge;
    bool _touched = false;
    long _frames = 0;
    RoundRecord _current;
    std::vector<RoundRecord> _rounds;
    Engine::CompositeDisposable _subscriptions; // ended with the bot, before the session it watches
};

} // namespace Play
