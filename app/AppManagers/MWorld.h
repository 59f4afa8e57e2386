#pragma once
// The level being played. A load destroys the previous level, turns the saved level index into a
// template name under "Levels/" by the levels configuration (its after-last-level rule for indexes
// past the list), creates the template at the configured position and publishes its root record.
// Events of one load, in order: LevelLoaded false (when it was true), LevelReloading, CurrentLevel,
// LevelLoaded true. The template arrives on a later frame than the clear, so the new level's
// look-ups never find the previous level's parts; the last four steps run on that one frame.
// Loads never overlap: a load asked for while one runs waits until it has ended.
// A load that cannot be done (a negative index, an empty list, an interval outside the list in the
// interval modes, a missing or broken template) fails with its error after the previous level has
// gone: LevelLoaded stays false and CurrentLevel keeps the destroyed record (which reads as null).
#include "app/AppManagers/MData.h"
#include "app/DataContainers/CLevelData.h"
#include "framework/common/Manager.h"

#include <string>

namespace Quarvin::Ostrand::Configs {
class LevelsConfig;
}

namespace Quarvin::Ostrand::AppManagers {

class MConfig;

class MWorld final : public Selvane::Common::ManagersCore::Manager<MWorld> {
    ENGINE_TYPE(MWorld, Selvane::Common::ManagersCore::Manager<MWorld>)
public:
    MWorld() = default;

    Engine::ReactiveProperty<Engine::Ref<DataContainers::CLevelData>>
        CurrentLevel; // null until the first load
    Engine::ReactiveProperty<bool> LevelLoaded{false};
    Engine::ReactiveCommand<> LevelReloading; // the previous level is gone, the next one is asked for

    // Clears the current level and loads the level of MData::Level. Ends with the load's error.
    Engine::Task<> LoadLevel();
    // The same, but a load that fails is logged (its error's type and text) instead of ending the
    // caller, so that the game goes on without a level and a later load can try again. True when
    // the level was loaded.
    Engine::Task<bool> LoadLevelOrReport();
    bool IsFirstLevel(int levelIndex) const { return levelIndex == 0; }

protected:
    Engine::Task<> ManagerInitialization() override;

private:
    Engine::Task<> Load();
    // The template name of a level index; throws std::out_of_range when none can be played.
    std::string GetLevel(int levelIndex);
    Engine::Task<> ClearLevel();
    Engine::Task<> FillLevel();

    Engine::Ref<MData> _data;
    Engine::Ref<MConfig> _config;
    Engine::Ref<Configs::LevelsConfig> _levelsConfig;
    Engine::Ref<DataContainers::CLevelData> _currentCLevelObject;
    bool _loading = false;
};

} // namespace Quarvin::Ostrand::AppManagers
