// The monkey: seeded random touches (taps, drags, two fingers, cancels) and keys (Escape most of
// all) played into the whole game through its input system, frame by frame on the manual clock,
// across rounds and level changes. Each frame's logic must stay within the watchdog's 100 ms
// and raise no exception; at the end the saved state must load, in the store and in the game
// booted again from it. RELIABILITY_EVENTS sets the number of events (default 100,000),
// RELIABILITY_SEED the seed; a failure prints the seed to replay it.
//
// Where the game still waits on a part of itself the random input cannot reach in reasonable
// time (a fight that never ends, an end screen whose button no tap found), the monkey moves the
// round on as that part would, and counts it.
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "engine/assets/PreferencesStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "session/GameSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace {

using Engine::InputEvent;
using Kind = Engine::InputEvent::Kind;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// The watchdog: a frame's logic may take 100 ms of the game thread's processor time (the
// machine's other work does not count), and no frame may block for 5 s of wall time.
constexpr double WatchdogSeconds = 0.100;
constexpr double BlockedSeconds = 5;

double ThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Random input, a frame at a time: two fingers that go down, wander and lift (or are cancelled),
// and keys pressed for a frame.
class Monkey {
public:
    explicit Monkey(unsigned seed) : _random(seed) {}

    // This frame's events; `count` grows by their number.
    void Play(Reliability::GameSession& session, long& count) {
        for (int finger = 0; finger < 2; ++finger)
            PlayFinger(session, finger, count);
        if (_keyDown != Engine::KeyCode::None) {
            session.Queue(InputEvent::Key(Kind::KeyUp, _keyDown));
            _keyDown = Engine::KeyCode::None;
            ++count;
        } else if (Chance(0.03)) {
            static constexpr Engine::KeyCode keys[] = {Engine::KeyCode::Escape, Engine::KeyCode::Escape,
                                                       Engine::KeyCode::Space, Engine::KeyCode::Return};
            _keyDown = keys[_random() % std::size(keys)];
            session.Queue(InputEvent::Key(Kind::KeyDown, _keyDown));
            ++count;
        }
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }
    Engine::Vector2 Anywhere() {
        // A little past the edges too: a finger slides off the screen.
        std::uniform_real_distribution<float> x(-20, Engine::Screen::width() + 20.0f);
        std::uniform_real_distribution<float> y(-20, Engine::Screen::height() + 20.0f);
        return {x(_random), y(_random)};
    }
    // Half the time a finger goes down on one of the buttons that can be pressed now (on the
    // screen-space interface a button's corners are pixels), else anywhere.
    Engine::Vector2 Target() {
        std::vector<Engine::Selectable*> buttons;
        if (Chance(0.5))
            for (Engine::Selectable* button : Engine::GameObject::FindObjectsOfType<Engine::Selectable>())
                if (button->IsActive() && button->IsInteractable()) buttons.push_back(button);
        if (buttons.empty()) return Anywhere();
        auto* rect =
            dynamic_cast<const Engine::RectTransform*>(&buttons[_random() % buttons.size()]->transform());
        if (!rect) return Anywhere();
        const auto corners = rect->GetWorldCorners();
        std::uniform_real_distribution<float> t(0, 1);
        return {corners[0].x + (corners[2].x - corners[0].x) * t(_random),
                corners[0].y + (corners[2].y - corners[0].y) * t(_random)};
    }
    void PlayFinger(Reliability::GameSession& session, int finger, long& count) {
        Engine::Vector2& at = _at[finger];
        if (!_down[finger]) {
            if (!Chance(finger == 0 ? 0.25 : 0.02)) return;
            at = finger == 0 ? Target() : Anywhere();
            session.Queue(InputEvent::Pointer(Kind::PointerDown, finger, at));
            _down[finger] = true;
        } else if (Chance(0.3)) { // lifted: a tap when it has not moved
            session.Queue(InputEvent::Pointer(Kind::PointerUp, finger, at));
            _down[finger] = false;
        } else if (Chance(0.01)) {
            session.Queue(InputEvent::Pointer(Kind::PointerCancel, finger, at));
            _down[finger] = false;
        } else if (Chance(0.6)) { // a drag: a step towards anywhere
            const Engine::Vector2 to = Anywhere();
            at = at + (to - at) * 0.2f;
            session.Queue(InputEvent::Pointer(Kind::PointerMove, finger, at));
        } else {
            return;
        }
        ++count;
    }

    std::mt19937 _random;
    bool _down[2] = {false, false};
    Engine::Vector2 _at[2] = {Engine::Vector2(0), Engine::Vector2(0)};
    Engine::KeyCode _keyDown = Engine::KeyCode::None;
};

class MonkeyTest : public ::testing::Test {
protected:
    MonkeyTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "monkey-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        Engine::Debug::LogEnabled(false);
    }
    ~MonkeyTest() override {
        Engine::Debug::LogEnabled(true);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(MonkeyTest, RandomTouchesAndKeysAcrossRoundsNeverCrashHangOrLoseTheSave) {
    const long events = EnvNumber("RELIABILITY_EVENTS", 100'000);
    const auto seed = static_cast<unsigned>(EnvNumber("RELIABILITY_SEED", 20261229));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (replay: RELIABILITY_SEED=" + std::to_string(seed) +
                 " RELIABILITY_EVENTS=" + std::to_string(events) + ")");
    Engine::LogCapture log;
    std::string error;
    int savedLevel = 0;
    long frames = 0, played = 0, fights = 0, forcedEnds = 0, forcedContinues = 0;
    std::set<std::string> levels;
    double slowest = 0;
    {
        Reliability::GameSession session(folder / "data", error);
        ASSERT_EQ(error, "");
        session.game()->FightClicked.Subscribe([&] { ++fights; });
        Monkey monkey(seed);
        // Game time since the round's state last moved on, to tell a stuck round.
        double stuckSince = session.runtime.Now(Engine::TimeBase::Real);
        int lastStarted = session.roundsStarted, lastFinished = session.roundsFinished;
        long lastFights = fights;
        while (played < events) {
            monkey.Play(session, played);
            const auto start = std::chrono::steady_clock::now();
            const double startThread = ThreadSeconds();
            session.Step();
            const double took = ThreadSeconds() - startThread;
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
            slowest = std::max(slowest, took);
            ASSERT_LE(took, WatchdogSeconds) << "frame " << frames << " after " << played << " events";
            ASSERT_LE(wall, BlockedSeconds) << "frame " << frames << " blocked after " << played << " events";
            for (const Engine::LogEntry& entry : log.Entries())
                ASSERT_NE(entry.type, Engine::LogType::Exception)
                    << "frame " << frames << ": " << entry.message << "\n"
                    << entry.stackTrace;
            log.Clear();
            if (const std::string level = session.Level(); !level.empty()) levels.insert(level);
            const double now = session.runtime.Now(Engine::TimeBase::Real);
            if (session.roundsStarted != lastStarted || session.roundsFinished != lastFinished ||
                fights != lastFights) {
                lastStarted = session.roundsStarted;
                lastFinished = session.roundsFinished;
                lastFights = fights;
                stuckSince = now;
            } else if (now - stuckSince > 15) {
                stuckSince = now;
                auto* game = session.game();
                if (session.roundsFinished >= session.roundsStarted) { // the end screen waits
                    game->OpenLobby(false, game->RoundVictoryResult.Value()).Forget();
                    ++forcedContinues;
                } else {
                    if (fights == 0 || lastFights == fights) game->FightClicked.Execute();
                    game->GameplayEnded.Execute(frames % 2 == 0);
                    ++forcedEnds;
                }
            }
        }
        std::printf("monkey: %ld events in %ld frames (%.0f s of play), %d rounds started, %d finished, "
                    "%ld fights, %zu levels, slowest frame %.1f ms; moved on: %ld stuck rounds, %ld end "
                    "screens; %d ot and %d aoe tanks bought\n",
                    played, frames, session.runtime.Now(Engine::TimeBase::Real), session.roundsStarted,
                    session.roundsFinished, fights, levels.size(), slowest * 1000, forcedEnds,
                    forcedContinues, session.data()->otPriceId.Value(), session.data()->aoePriceId.Value());
        EXPECT_GT(session.roundsFinished, 1) << "the run never got past its first round";
        EXPECT_GT(levels.size(), 1u) << "the run never changed level";
        savedLevel = session.data()->Level.Value();
    }
    {
        log.Clear();
        Engine::PreferencesStore store(folder / "data" / "prefs.json");
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "the saved state does not read whole";
        EXPECT_EQ(store.GetInt("Level"), savedLevel);
    }
    Reliability::GameSession again(folder / "data", error);
    ASSERT_EQ(error, "") << "the game does not boot from the saved state";
    EXPECT_EQ(again.data()->Level.Value(), savedLevel);
}

} // namespace
