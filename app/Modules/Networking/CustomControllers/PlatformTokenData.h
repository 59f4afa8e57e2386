#pragma once
// The attribution service's tokens and application secret for one platform. They are settings:
// content fills them, code holds none, and nothing here logs them.
#include "engine/core/Types.h"

#include <cstdint>
#include <string>

namespace Selvane::Common::Modules::Networking::CustomControllers {

struct PlatformTokenData {
    ENGINE_RECORD(PlatformTokenData)
public:
    static void Describe(Engine::TypeBuilder<PlatformTokenData>& type) {
        type.Field("AppToken", &PlatformTokenData::AppToken)
            .Field("InAppToken", &PlatformTokenData::InAppToken)
            .Field("SecretId", &PlatformTokenData::SecretId)
            .Field("Info1", &PlatformTokenData::Info1)
            .Field("Info2", &PlatformTokenData::Info2)
            .Field("Info3", &PlatformTokenData::Info3)
            .Field("Info4", &PlatformTokenData::Info4);
    }

    std::string AppToken;
    std::string InAppToken; // for in-app events
    std::int64_t SecretId = 0;
    std::int64_t Info1 = 0;
    std::int64_t Info2 = 0;
    std::int64_t Info3 = 0;
    std::int64_t Info4 = 0;
};

} // namespace Selvane::Common::Modules::Networking::CustomControllers
