// The settings holders of the ads, attribution and notification modules, and the names of their
// enumerations, as content writes them.
#include "app/Modules/Ads/IronSourceManager.h"
#include "app/Modules/Networking/CustomControllers/AdjustManualController.h"
#include "app/Modules/Notifications/MobileNotification.h"
#include "engine/assets/Enums.h"

namespace Selvane::Common::Modules {

// The strings are what content must spell, so renaming one here also means changing the content
// that uses it.
ENGINE_ENUM_NAMES(Ads::SCIronSourceBannerPosition, {"TOP", Ads::SCIronSourceBannerPosition::TOP},
                  {"BOTTOM", Ads::SCIronSourceBannerPosition::BOTTOM});

namespace Networking::CustomControllers {
ENGINE_ENUM_NAMES(SCAdjustEnvironment, {"Sandbox", SCAdjustEnvironment::Sandbox},
                  {"Production", SCAdjustEnvironment::Production});
// The values run from 1 to 7, so no name stands for 0.
ENGINE_ENUM_NAMES(SCAdjustLogLevel, {"Verbose", SCAdjustLogLevel::Verbose},
                  {"Debug", SCAdjustLogLevel::Debug}, {"Info", SCAdjustLogLevel::Info},
                  {"Warn", SCAdjustLogLevel::Warn}, {"Error", SCAdjustLogLevel::Error},
                  {"Assert", SCAdjustLogLevel::Assert}, {"Suppress", SCAdjustLogLevel::Suppress});
} // namespace Networking::CustomControllers

} // namespace Selvane::Common::Modules

// The attribution and notification holders are written wholly in their headers, which several
// sources may include, so their registrations stand here, in a single source file.
ENGINE_REGISTER(Selvane::Common::Modules::Ads::IronSourceManager);
// PlatformTokenData is a plain record rather than a component; AdjustManualController describes
// two fields of this type, one for each platform.
ENGINE_REGISTER(Selvane::Common::Modules::Networking::CustomControllers::PlatformTokenData);
ENGINE_REGISTER(Selvane::Common::Modules::Networking::CustomControllers::AdjustManualController);
ENGINE_REGISTER(Selvane::Common::Modules::Notifications::MobileNotification);
