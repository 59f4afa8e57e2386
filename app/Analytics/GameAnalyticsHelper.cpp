/*
 * Sends each level event through one shared function, so that the analytics client and the console
 * log get the same number.
 */
#include "app/Analytics/GameAnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

#include <string>

namespace {

void Progression(Engine::ProgressionStatus status, const char* statusName, int level) {
    // Widened before adding 1, so that even the largest int cannot overflow; index 2 gives "3".
    const std::string number = std::to_string(static_cast<long long>(level) + 1);
    Engine::Analytics::Client().Progression(status, number);
    if (GameAnalyticsHelper::Track::LogToConsole)
        Engine::Debug::Log(Engine::Format("[GA]: {0} -> {1}", statusName, number));
}

} // namespace

void GameAnalyticsHelper::Track::LevelStart(int level) {
    Progression(Engine::ProgressionStatus::Start, "Start", level);
}

void GameAnalyticsHelper::Track::LevelCompleted(int level) {
    Progression(Engine::ProgressionStatus::Complete, "Complete", level);
}

void GameAnalyticsHelper::Track::LevelFailed(int level) {
    Progression(Engine::ProgressionStatus::Fail, "Fail", level);
}
