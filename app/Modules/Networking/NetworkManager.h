#pragma once
// Whether the internet can be reached, found by fetching a web page and published through the
// CNetworkManager contract (in Modules::All while the module is enabled). Another module asks with
// UpdateConnectionStatus; a check already running starts afresh. A check sends a GET to the
// configured address (the alternative one with _wwwForChinese) and sends it again on the frame
// after each failure until one succeeds or _timeout seconds of game time have passed; it ends
// Connected only when a request came back without an error (the answer's body is not read), else
// NotReachable, and then checks again _autoCheckDelay seconds later, until one succeeds. A request
// still in flight at the time-out is given up. The status stays as it was while a check runs, and
// turning NotReachable is reported with one warning naming the last error. With
// _stateAlwaysConnected (a debug switch) every check is Connected at once, without a request.
// Enabling starts no check; disabling stops the running check, its request and the next check.
#include "app/Modules/Networking/NetworkConfig.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/services/Http.h"

#include <memory>
#include <string>

namespace Selvane::Common::Modules::Networking {

class CNetworkManager;

class NetworkManager final : public Engine::Behaviour {
    ENGINE_TYPE(NetworkManager, Engine::Behaviour)
public:
    enum class InternetStatus { None = 0, Connected = 1, NotReachable = 2 };
    enum class ConnectionAttemptState { None = 0, Wait = 1, Success = 2, Error = 3 };

    NetworkManager() = default;
    ~NetworkManager() override;
    static void Describe(Engine::TypeBuilder<NetworkManager>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCheckInternetConnection();
    Engine::Routine CheckConnection(float timer);
    Engine::Routine ConnectionRequest();
    Engine::Routine AutoCheckCoroutine();
    void StopChecking();
    void DisposeRequest();
    void Finish(InternetStatus status);

    float _timeout = 0;
    float _autoCheckDelay = 10;
    bool _stateAlwaysConnected = false;
    bool _wwwForChinese = false;
    ConnectionAttemptState _lastAttemptState = ConnectionAttemptState::None;
    Engine::RoutineHandle _connectionRequestRoutine;
    std::shared_ptr<Engine::HttpRequest> _www;
    Engine::RoutineHandle _waiterForInternet;
    Engine::ReactiveProperty<InternetStatus> _state{InternetStatus::None};
    std::shared_ptr<CNetworkManager> _contract;
    // The command's subscription and the contract's registration, while enabled.
    Engine::CompositeDisposable _lifeTimeDisposables;
    Engine::RoutineHandle _autoCheckCoroutine;
    Engine::Ref<NetworkConfig> _config;
    std::string _lastError; // why the latest request failed
};

} // namespace Selvane::Common::Modules::Networking
