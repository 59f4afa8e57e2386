#pragma once
// The ads network's settings, held for the module that would show ads: the application keys per
// platform (content fills them; none is held in code) and the banner's place and size. Nothing
// runs: no contract is registered and the network is never called.
#include "app/Modules/Ads/SCIronSourceBannerPosition.h"
#include "engine/core/Component.h"

#include <string>

namespace Selvane::Common::Modules::Ads {

class IronSourceManager final : public Engine::Behaviour {
    ENGINE_TYPE(IronSourceManager, Engine::Behaviour)
public:
    IronSourceManager() = default;
    static void Describe(Engine::TypeBuilder<IronSourceManager>& type) {
        type.Field("_iOSAppKey", &IronSourceManager::_iOSAppKey)
            .Field("_androidAppKey", &IronSourceManager::_androidAppKey)
            .Field("_bannerPosition", &IronSourceManager::_bannerPosition)
            .Field("_bannerSizeX", &IronSourceManager::_bannerSizeX)
            .Field("_bannerSizeY", &IronSourceManager::_bannerSizeY);
    }

private:
    std::string _iOSAppKey;
    std::string _androidAppKey;
    SCIronSourceBannerPosition _bannerPosition = SCIronSourceBannerPosition::BOTTOM;
    int _bannerSizeX = 320;
    int _bannerSizeY = 50;
};

} // namespace Selvane::Common::Modules::Ads
