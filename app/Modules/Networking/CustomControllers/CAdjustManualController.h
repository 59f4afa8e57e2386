#pragma once
// The attribution module's contract; it carries nothing yet.
#include "framework/common/Contract.h"

namespace Selvane::Common::Modules::Networking::CustomControllers {

class CAdjustManualController final : public Contract<CAdjustManualController> {
public:
    CAdjustManualController() = default;
};

} // namespace Selvane::Common::Modules::Networking::CustomControllers
