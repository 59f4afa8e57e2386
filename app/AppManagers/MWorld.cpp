/*
 * Replaces the current level with the one the player's level index calls for. LoadLevel starts
 * Load under this world's ownership; Load waits its turn, clears the old level, picks a name with
 * GetLevel, loads and instantiates it, and raises LevelLoaded last. LoadLevelOrReport wraps the
 * same path for callers that want a bool instead of an exception.
 */
#include "app/AppManagers/MWorld.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "framework/common/Managers.h"

#include <stdexcept>

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MWorld);

namespace Quarvin::Ostrand::AppManagers {

using Configs::LevelsConfig;
using DataContainers::CLevelData;
using Selvane::Common::ManagersCore::Managers;

namespace {

// The interval modes play list indexes x to y: both must lie in the list, in order.
void CheckInterval(const Selvane::Common::Int2& interval, int count) {
    // With 10 levels (3, 7) passes, while (3, 10) throws because the last index is 9.
    if (0 <= interval.x && interval.x <= interval.y && interval.y < count) return;
    throw std::out_of_range(
        Engine::Format("[MWorld] The level interval ({0}, {1}) does not lie in the {2} levels", interval.x,
                       interval.y, count));
}

// Clears the loading flag however the load ends, unless the world went first.
struct LoadingFlag {
    // The flag is a reference into the world, so the destructor tests this reference before
    // writing to it.
    Engine::Ref<MWorld> world;
    bool& flag;
    ~LoadingFlag() {
        if (world) flag = false;
    }
};

} // namespace

Engine::Task<> MWorld::ManagerInitialization() {
    LevelLoaded.Value(false);
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _levelsConfig = _config->Levels();
}

Engine::Task<> MWorld::LoadLevel() {
    // The load belongs to the world: should the world go first, the load stops with it.
    Engine::Runtime::OwnerScope owner(this);
    // This is a plain function, not a coroutine, so Load is called while the owner scope is still
    // in force.
    return Load();
}

Engine::Task<bool> MWorld::LoadLevelOrReport() {
    try {
        co_await LoadLevel();
        co_return true;
    } catch (const Engine::OperationCanceledException&) {
        // Cancellation is passed on, so it stops the caller too instead of counting as a failed
        // level.
        throw;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    co_return false;
}

Engine::Task<> MWorld::Load() {
    // A second request waits for the running load, then loads in its turn.
    co_await Engine::WaitUntil([this] { return !_loading; });
    _loading = true;
    LoadingFlag loading{this, _loading};
    co_await ClearLevel();
    LevelReloading.Execute();
    // The name is chosen anew on each load, so in the random modes a retry of the same index can
    // bring another level.
    const std::string path = "Levels/" + GetLevel(_data->Level.Value());
    CLevelData* level = co_await Engine::Resources::LoadAsync<CLevelData>(path);
    if (!level)
        throw Engine::AssetError(path + ": no level there (a template whose root carries CLevelData)");
    CLevelData* created =
        Engine::Instantiate(*level, _levelsConfig->levelSpawnPosition, Engine::Quaternions::Identity());
    _currentCLevelObject = created;
    CurrentLevel.Value(created);
    Engine::GC::Collect();
    co_await FillLevel();
    // Set only after every step has succeeded; a load that throws leaves it false, as ClearLevel
    // set it.
    LevelLoaded.Value(true);
}

std::string MWorld::GetLevel(int levelIndex) {
    if (levelIndex < 0) {
        Engine::Debug::LogError("[MWorld] Level index is less than 0!");
        throw std::out_of_range("[MWorld] Level index is less than 0!");
    }
    const std::vector<std::string>& levels = _levelsConfig->Levels;
    const int count = static_cast<int>(levels.size());
    if (count == 0) throw std::out_of_range("[MWorld] The level list is empty");
    int index = levelIndex;
    // Indexes inside the list play in order. Past the end, with 10 levels and interval (3, 7),
    // index 12 gives 12 % 10 = 2 in LoopAll and 3 + (12 - 10) % 5 = 5 in LoopInterval.
    if (levelIndex >= count) {
        const Selvane::Common::Int2 interval = _levelsConfig->interval;
        switch (_levelsConfig->whenAllLevelsCompletedChoose) {
        case LevelsConfig::OnAllCompletedChoose::RandomFromAll:
            index = Engine::Random::Range(0, count);
            break;
        case LevelsConfig::OnAllCompletedChoose::LoopAll:
            index = levelIndex % count;
            break;
        case LevelsConfig::OnAllCompletedChoose::RandomFromInterval:
            CheckInterval(interval, count);
            // The upper bound is exclusive, so the + 1 lets interval.y itself be drawn.
            index = Engine::Random::Range(interval.x, interval.y + 1);
            break;
        case LevelsConfig::OnAllCompletedChoose::LoopInterval:
            CheckInterval(interval, count);
            index = interval.x + (levelIndex - count) % (interval.y - interval.x + 1);
            break;
        default:
            throw std::out_of_range("[MWorld] Unknown choice of level once every level is played");
        }
    }
    return levels.at(index);
}

Engine::Task<> MWorld::ClearLevel() {
    LevelLoaded.Value(false);
    // On the first load there is no level to destroy.
    if (_currentCLevelObject) Engine::Object::Destroy(&_currentCLevelObject->gameObject());
    co_return;
}

Engine::Task<> MWorld::FillLevel() {
    co_return;
}

} // namespace Quarvin::Ostrand::AppManagers
