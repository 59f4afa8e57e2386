#pragma once
// The shader warm-up's contract: raising WarmUp warms the collection again if it needs it.
#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/Unit.h"
#include "framework/common/Contract.h"

namespace Quarvin::GameGraphics {

class CShadersWarmUpHelper final : public Selvane::Common::Contract<CShadersWarmUpHelper> {
public:
    CShadersWarmUpHelper() = default;

    Engine::ReactiveCommand<Engine::Unit> WarmUp;
};

} // namespace Quarvin::GameGraphics
