#pragma once
// The ads module's contract, as another module would talk to it: requests to show ads (by
// placement name), what is ready and on screen, and what has been shown and closed. AdsIsPlaying
// is there once a module sets it. Nothing in this game makes or registers one.
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Unit.h"
#include "framework/common/Contract.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Selvane::Common::Modules::Ads {

class CIronSource final : public Contract<CIronSource> {
public:
    CIronSource() = default;

    Engine::ReactiveCommand<std::string> TryShowInterstitial;
    Engine::ReactiveCommand<std::string> TryShowRewarded;
    // The placement, and a callback told whether the reward was earned.
    Engine::ReactiveCommand<std::pair<std::string, std::function<void(bool)>>> TryShowRewardedWithCallback;
    Engine::ReactiveCommand<Engine::Unit> TryShowBanner;
    Engine::ReactiveCommand<Engine::Unit> HideBanner;
    Engine::ReactiveProperty<bool> CanShowInterstitial{false};
    Engine::ReactiveProperty<bool> CanShowRewarded{false};
    Engine::ReactiveProperty<bool> CanShowBanner{false};
    Engine::ReactiveProperty<bool> BannerIsShown{false};
    Engine::ReactiveCommand<Engine::Unit> OnInterstitialAdShown;
    Engine::ReactiveCommand<Engine::Unit> OnInterstitialAdClosed;
    Engine::ReactiveCommand<Engine::Unit> OnRewardedAdShown;
    Engine::ReactiveCommand<bool> OnRewardedAdClosed; // whether the reward was earned
    std::optional<Engine::ReadOnlyReactiveProperty<bool>> AdsIsPlaying;
    Engine::ReactiveProperty<bool> AdsEnabled{false};
    Engine::ReactiveCommand<Engine::Unit> ForceLoadAds;
};

} // namespace Selvane::Common::Modules::Ads
