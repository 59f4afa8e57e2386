#pragma once
// The player's saved progress and settings. Thirteen values are bound to keys of the preferences
// store (their spellings are the saved format: "Titorial" and "LooseStreak" stay as they are);
// every change reaches the store at once. A first run starts with sound and vibration off, level
// index 0, no money and tutorial step 0. The grid's counters and cells are saved by the grid under
// "gridData"; CellData is replaced whole when the grid loads, so never keep a reference into it.
// A saved Level below 0 (which no level can be loaded for) or past MaxLevelIndex (where Level + 1
// would overflow) is bad saved data: it is moved to the nearest valid index, with one warning.
// A Level past the end of the level list is kept: the after-last-level rule picks its level.
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/DataManager.h"
#include "game/grid/CellData.h"

#include <vector>

namespace Quarvin::Ostrand::AppManagers {

class MData final : public Selvane::Common::Modules::Data::DataManager<MData> {
    ENGINE_TYPE(MData, Selvane::Common::Modules::Data::DataManager<MData>)
public:
    MData() = default;

    Engine::ReactiveProperty<bool> SoundEnabled{false};
    Engine::ReactiveProperty<bool> VibrationEnabled{false};
    Engine::ReactiveProperty<int> Level{0}; // 0-based; the player sees Level + 1
    Engine::ReactiveProperty<int> RateUsClicked{0};
    Engine::ReactiveProperty<int> BossDamage{0};
    Engine::ReactiveProperty<int> Crystals{0};
    Engine::ReactiveProperty<float> Money{0.0f};
    Engine::ReactiveProperty<int> otPriceId{0};  // ot tanks bought: the ot price step
    Engine::ReactiveProperty<int> aoePriceId{0}; // aoe tanks bought: the aoe price step
    std::vector<DataContainers::CellData> CellData;
    Engine::ReactiveProperty<int> Titorial{0}; // tutorial step 0 to 3, 3 = finished
    Engine::ReactiveProperty<bool> IsConditionCompleted{false};
    Engine::ReactiveProperty<int> DamageLevel{0};
    Engine::ReactiveProperty<int> ReloadLevel{0};
    Engine::ReactiveProperty<int> RewardLevel{0};
    Engine::ReactiveProperty<int> TowerLevel{0}; // raises the level of new tanks
    Engine::ReactiveProperty<bool> UpgradeTutorial{false};
    Engine::ReactiveProperty<bool> UpgradesShowedOnLevel4{false};
    Engine::ReactiveProperty<bool> UpgradesClosedOnLevel4{false};
    Engine::ReactiveProperty<int> RoundsPlayed{0};
    Engine::ReactiveProperty<int> WinStreak{0};
    Engine::ReactiveProperty<int> LooseStreak{0};
    Engine::ReactiveProperty<int> WinsAmount{0};
    Engine::ReactiveProperty<int> LosesAmount{0};

    // The saved level indexes that play can reach; a saved Level outside starts from the nearest end.
    static constexpr int MaxLevelIndex = 999999;

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    void KeepLevelInRange();
};

} // namespace Quarvin::Ostrand::AppManagers
