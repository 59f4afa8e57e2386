/*
 * Ties saved values to their reactive properties at start-up, then corrects the saved level before
 * initialization ends.
 */
#include "app/AppManagers/MData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MData);

namespace Quarvin::Ostrand::AppManagers {

Engine::Task<> MData::ManagerInitialization() {
    BindBoolRP(SoundEnabled, "SoundEnabled", false, false);
    BindBoolRP(VibrationEnabled, "VibrationEnabled", false, false);
    BindIntRP(Level, "Level", 0, false);
    BindIntRP(RateUsClicked, "RateUsClicked", 0, false);
    BindFloatRP(Money, "Money", 0, false);
    BindIntRP(TowerLevel, "TowerLevel", 0, false);
    BindIntRP(RoundsPlayed, "RoundsPlayed", 0, false);
    BindIntRP(WinStreak, "WinStreak", 0, false);
    BindIntRP(LooseStreak, "LooseStreak", 0, false);
    BindIntRP(WinsAmount, "WinsAmount", 0, false);
    BindIntRP(LosesAmount, "LosesAmount", 0, false);
    BindIntRP(Titorial, "Titorial", 0, false);
    BindBoolRP(IsConditionCompleted, "IsConditionCompleted", false, false);
    // Must follow the binds: until Level is bound it holds its default 0 rather than the saved
    // number, and the correction has to reach the store too.
    KeepLevelInRange();
    co_return;
}

} // namespace Quarvin::Ostrand::AppManagers

namespace Quarvin::Ostrand::AppManagers {

void MData::KeepLevelInRange() {
    const int saved = Level.Value();
    const int kept = std::clamp(saved, 0, MaxLevelIndex);
    // A level in range is not written again. A saved -3 becomes 0, and 1000005 becomes 999999.
    if (kept == saved) return;
    Engine::Debug::LogWarning("[MData]: the saved level index " + std::to_string(saved) +
                              " cannot be played; the game goes on from level index " + std::to_string(kept));
    Level.Value(kept);
}

} // namespace Quarvin::Ostrand::AppManagers
