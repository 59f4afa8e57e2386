// The names of the quality enumerations and the converters of the quality records, as content
// writes them.
#include "app/GameGraphics/AntiAliasing.h"
#include "app/GameGraphics/GeneralDownsample.h"
#include "app/GameGraphics/Quality.h"
#include "app/GameGraphics/QualityConfig.h"
#include "app/GameGraphics/TargetFps.h"
#include "engine/assets/Enums.h"

namespace Quarvin::GameGraphics {

ENGINE_ENUM_NAMES(Quality, {"Low", Quality::Low}, {"Medium", Quality::Medium}, {"High", Quality::High},
                  {"Ultra", Quality::Ultra});
// The value is a step, not a divisor: Downsample2x2 is 1 and Downsample4x4 is 2.
ENGINE_ENUM_NAMES(GeneralDownsample, {"Native", GeneralDownsample::Native},
                  {"Downsample2x2", GeneralDownsample::Downsample2x2},
                  {"Downsample4x4", GeneralDownsample::Downsample4x4});
// These values are sample counts, 1, 2, 4 and 8, so None is 1 and a zeroed value matches no name.
ENGINE_ENUM_NAMES(AntiAliasing, {"None", AntiAliasing::None},
                  {"Multisampling2x", AntiAliasing::Multisampling2x},
                  {"Multisampling4x", AntiAliasing::Multisampling4x},
                  {"Multisampling8x", AntiAliasing::Multisampling8x});
ENGINE_ENUM_NAMES(TargetFps, {"Fps30", TargetFps::Fps30}, {"Fps60", TargetFps::Fps60});
// Stays inside the namespace so that the short type name resolves.
ENGINE_SERIALIZABLE(QualitySettingsDict);

} // namespace Quarvin::GameGraphics

// The registrations stand outside the namespace and spell out full names; QualityData is declared
// through one of the headers above.
ENGINE_REGISTER(Quarvin::GameGraphics::QualityData);
ENGINE_REGISTER(Quarvin::GameGraphics::QualityConfig);
