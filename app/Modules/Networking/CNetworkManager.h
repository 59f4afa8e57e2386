#pragma once
// The connectivity check's contract: UpdateConnectionStatus asks for a check; InternetStatus
// (there once the module has been enabled) tells the status and each change of it.
#include "app/Modules/Networking/NetworkManager.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"
#include "framework/common/Contract.h"

#include <optional>

namespace Selvane::Common::Modules::Networking {

class CNetworkManager final : public Contract<CNetworkManager> {
public:
    CNetworkManager() = default;

    Engine::ReactiveCommand<Engine::Unit> UpdateConnectionStatus;
    std::optional<Engine::ReadOnlyReactiveProperty<NetworkManager::InternetStatus>> InternetStatus;
};

} // namespace Selvane::Common::Modules::Networking
