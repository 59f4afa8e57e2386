#pragma once
// Where the connectivity check asks: a web address reachable from most networks, and one
// reachable where that one is not (for builds that ask there).
//     {"class": "Selvane.Common.Modules.Networking.NetworkConfig",
//      "primaryAddress": "http://example.org/", "alternativeAddress": "http://example.net/"}
#include "engine/assets/ScriptableObject.h"

#include <string>

namespace Selvane::Common::Modules::Networking {

class NetworkConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(NetworkConfig, Engine::ScriptableObject)
public:
    NetworkConfig() = default;
    static void Describe(Engine::TypeBuilder<NetworkConfig>& type) {
        type.Field("primaryAddress", &NetworkConfig::primaryAddress)
            .Field("alternativeAddress", &NetworkConfig::alternativeAddress);
    }

    std::string primaryAddress;
    std::string alternativeAddress;
};

} // namespace Selvane::Common::Modules::Networking
