/*
 * Keeps the player's win and loss counts and reports each round's outcome to two analytics
 * helpers. Start-up resolves its managers one after another and only then subscribes, so a round
 * that ends earlier is not counted. After that, the work is done in OnRoundEnd, called with the
 * result that MGame passes to OnPreRoundFinished.
 */
#include "app/AppManagers/MDynamicDifficulty.h"

#include "app/Analytics/DevToDevHelper.h"
#include "app/Analytics/GameAnalyticsHelper.h"
#include "app/AppManagers/MGame.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "gui/MGui.h"

ENGINE_REGISTER(Quarvin::Ostrand::_Scripts::_Managers::MDynamicDifficulty);

namespace Quarvin::Ostrand::_Scripts::_Managers {

using namespace AppManagers;
using Selvane::Common::ManagersCore::Managers;

Engine::Task<> MDynamicDifficulty::ManagerInitialization() {
    _mGame = co_await Managers::ResolveAsync<MGame>();
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _data = co_await Managers::ResolveAsync<MData>();
    _rateUs = co_await Managers::ResolveAsync<MRateUs>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    LifetimeDisposables.Add(
        _mWorld->CurrentLevel.AsObservable()
            .Where([](const Engine::Ref<DataContainers::CLevelData>& level) { return bool(level); })
            .Subscribe([this](const Engine::Ref<DataContainers::CLevelData>& level) {
                // The filter above lets no null level through, which the dereference on the next
                // line relies on.
                lvl = level;
                battleContainer = level->battleContainer;
            }));
    LifetimeDisposables.Add(
        _mGame->OnPreRoundFinished.Subscribe([this](bool victory) { OnRoundEnd(victory); }));
}

// Streaks and totals behave differently: after two wins, a loss sets WinStreak from 2 to 0 and
// LooseStreak to 1, while WinsAmount stays at 2.
void MDynamicDifficulty::OnRoundEnd(bool victory) {
    if (victory) {
        _data->WinStreak.Value(_data->WinStreak.Value() + 1);
        _data->LooseStreak.Value(0);
        _data->WinsAmount.Value(_data->WinsAmount.Value() + 1);
    } else {
        _data->LooseStreak.Value(_data->LooseStreak.Value() + 1);
        _data->WinStreak.Value(0);
        _data->LosesAmount.Value(_data->LosesAmount.Value() + 1);
    }
    // Logged after the update, so the line shows the new counts. The colour tag opened in the
    // first part is closed in the second.
    Engine::Debug::Log(Engine::Format("<color=#{0}> WAmount/LAmount {1}/{2}",
                                      U::C::c.at(DataContainers::EC::blue), _data->WinsAmount.Value(),
                                      _data->LosesAmount.Value()) +
                       Engine::Format(" WStreak/LStreak {0}/{1}</color>", _data->WinStreak.Value(),
                                      _data->LooseStreak.Value()));
    // Still the level just played, because MGame raises Level only later, in Lobby. The 0-based
    // index is sent as it is.
    const int level = _data->Level.Value();
    if (victory) {
        DevToDevHelper::Track::PlayerLevel(level);
        GameAnalyticsHelper::Track::LevelCompleted(level);
    } else {
        DevToDevHelper::Track::LevelFail(level);
        GameAnalyticsHelper::Track::LevelFailed(level);
    }
}

} // namespace Quarvin::Ostrand::_Scripts::_Managers
