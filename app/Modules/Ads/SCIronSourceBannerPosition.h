#pragma once
// Where the ads network's banner stands.
namespace Selvane::Common::Modules::Ads {

enum class SCIronSourceBannerPosition { TOP = 1, BOTTOM = 2 };

} // namespace Selvane::Common::Modules::Ads
