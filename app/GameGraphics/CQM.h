#pragma once
// The quality module's contract: the quality manager, once it is enabled (null before and after).
#include "app/GameGraphics/IQualityManager.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/common/Contract.h"

namespace Quarvin::GameGraphics {

class CQM final : public Selvane::Common::Contract<CQM> {
public:
    CQM() = default;

    Engine::ReactiveProperty<IQualityManager*> QualityManager{nullptr};
};

} // namespace Quarvin::GameGraphics
