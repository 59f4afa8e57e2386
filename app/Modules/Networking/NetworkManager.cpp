/*
 * Runs the connectivity check as three cooperating routines. CheckConnection is the outer loop
 * that keeps time, ConnectionRequest performs one GET, and AutoCheckCoroutine waits before the
 * next check. The first two talk only through _lastAttemptState and _lastError: the request writes
 * them, the loop polls them once a frame. Finish turns the outcome into _state, which the contract
 * publishes. Each new check passes through StopChecking first, so two checks never share these
 * fields.
 */
#include "app/Modules/Networking/NetworkManager.h"

#include "app/Modules/Networking/CNetworkManager.h"
#include "engine/assets/Enums.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/common/ContractExtension.h"
#include "framework/common/Modules.h"

ENGINE_REGISTER(Selvane::Common::Modules::Networking::NetworkManager);
ENGINE_REGISTER(Selvane::Common::Modules::Networking::NetworkConfig);
ENGINE_SERIALIZABLE(Engine::Ref<Selvane::Common::Modules::Networking::NetworkConfig>);

namespace Selvane::Common::Modules::Networking {

void NetworkManager::Describe(Engine::TypeBuilder<NetworkManager>& type) {
    type.Field("_timeout", &NetworkManager::_timeout)
        .Field("_autoCheckDelay", &NetworkManager::_autoCheckDelay)
        .Field("_stateAlwaysConnected", &NetworkManager::_stateAlwaysConnected)
        .Field("_wwwForChinese", &NetworkManager::_wwwForChinese)
        .Field("_config", &NetworkManager::_config);
}

NetworkManager::~NetworkManager() {
    DisposeRequest();
}

// The command is subscribed and the status property put in place before the contract is
// registered, so a module that resolves it finds it ready to use. _state goes back to None, so a
// result from an earlier enabling isn't taken for a fresh one.
void NetworkManager::OnEnable() {
    _contract = Extensions::ContractExtension::Get<CNetworkManager>(*this, "");
    _lifeTimeDisposables.Add(
        _contract->UpdateConnectionStatus.Subscribe([this] { OnCheckInternetConnection(); }));
    _contract->InternetStatus.emplace(_state);
    _state.Value(InternetStatus::None);
    _lifeTimeDisposables.Add(Modules::All.Register(_contract));
    if (!_config)
        Engine::Debug::LogError("[MNetwork]: NetworkConfig is not stated: no check can reach anything");
}

// Cleared, not disposed: enabled again, the module answers again.
void NetworkManager::OnDisable() {
    StopChecking();
    _lifeTimeDisposables.Clear();
}

void NetworkManager::OnCheckInternetConnection() {
    if (_stateAlwaysConnected) {
        Engine::Debug::LogWarning("[MNetwork]: Connection state always is CONNECTED!!!");
        _state.Value(InternetStatus::Connected);
        return;
    }
    StopChecking();
    _waiterForInternet = Engine::Routines::Start(*this, CheckConnection(_timeout));
}

// The routines are stopped before the request is dropped, because ConnectionRequest dereferences
// _www each time it resumes and must not run once it has been reset.
void NetworkManager::StopChecking() {
    for (const Engine::RoutineHandle& routine :
         {_waiterForInternet, _connectionRequestRoutine, _autoCheckCoroutine})
        Engine::Routines::Stop(routine);
    DisposeRequest();
}

void NetworkManager::DisposeRequest() {
    if (_www) _www->Abort();
    _www.reset();
}

Engine::Routine NetworkManager::CheckConnection(float timer) {
    float t = 0;
    // Cleared so that a Success left by the previous check can't end this one before it has asked
    // anything.
    _lastAttemptState = ConnectionAttemptState::None;
    while (t < timer) {
        if (_lastAttemptState == ConnectionAttemptState::Success) break;
        // In the Wait state no request is started, so at most one is in flight. With a _timeout of
        // 0 the loop body never runs and the check ends NotReachable without a request.
        if (_lastAttemptState == ConnectionAttemptState::None ||
            _lastAttemptState == ConnectionAttemptState::Error)
            _connectionRequestRoutine = Engine::Routines::Start(*this, ConnectionRequest());
        t += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // Read after the loop, so a success that arrives during the very last frame still counts
    // although the time is up.
    const bool connected = _lastAttemptState == ConnectionAttemptState::Success;
    // Only a pending request gets this text; after an Error the request's own message is kept for
    // the warning.
    if (!connected && _lastAttemptState == ConnectionAttemptState::Wait) _lastError = "no answer in time";
    Finish(connected ? InternetStatus::Connected : InternetStatus::NotReachable);
    Engine::Routines::Stop(_connectionRequestRoutine);
    DisposeRequest();
    // After a success nothing is scheduled, and the next check waits for an
    // UpdateConnectionStatus.
    if (!connected) _autoCheckCoroutine = Engine::Routines::Start(*this, AutoCheckCoroutine());
}

void NetworkManager::Finish(InternetStatus status) {
    // Compared before _state is overwritten below; the other way round the old status would be
    // lost and the warning would never appear. Repeated failures stay silent.
    if (status == InternetStatus::NotReachable && _state.Value() != InternetStatus::NotReachable)
        Engine::Debug::LogWarning("[MNetwork]: the internet is not reachable (" +
                                  (_lastError.empty() ? std::string("no request was made") : _lastError) +
                                  ")");
    _state.Value(status);
}

Engine::Routine NetworkManager::ConnectionRequest() {
    _lastAttemptState = ConnectionAttemptState::Wait;
    // A missing configuration gives an empty address, which is handled below like an unfilled one:
    // the attempt ends in Error without a request, and CheckConnection tries again until its time
    // is up.
    const std::string address = !_config         ? std::string()
                                : _wwwForChinese ? _config->alternativeAddress
                                                 : _config->primaryAddress;
    if (address.empty()) {
        _lastError = "no address to ask";
        _lastAttemptState = ConnectionAttemptState::Error;
        co_return;
    }
    _www = Engine::Http::Client().Get(address);
    while (!_www->IsDone())
        co_yield nullptr;
    const std::optional<std::string> error = _www->Error();
    _lastError = error.value_or("");
    _lastAttemptState = error ? ConnectionAttemptState::Error : ConnectionAttemptState::Success;
    // The finished request is released here, so a later DisposeRequest finds nothing to abort.
    _www.reset();
}

Engine::Routine NetworkManager::AutoCheckCoroutine() {
    co_yield Engine::WaitForSeconds{_autoCheckDelay};
    OnCheckInternetConnection();
}

} // namespace Selvane::Common::Modules::Networking
