/*
 * Warms a shader collection on enabling and again whenever the contract's command fires; both
 * paths go through WarmUp, which skips a collection that is already warm.
 */
#include "app/GameGraphics/MShadersWarmUpHelper.h"

#include "engine/assets/Serialization.h"
#include "framework/common/ContractExtension.h"
#include "framework/common/Modules.h"
#include "framework/studio/QuarvinLog.h"

#include <chrono>

ENGINE_REGISTER(Quarvin::GameGraphics::MShadersWarmUpHelper);
ENGINE_SERIALIZABLE(Engine::Ref<Engine::ShaderVariantCollection>);

namespace Quarvin::GameGraphics {

void MShadersWarmUpHelper::OnEnable() {
    _contract = Selvane::Common::Extensions::ContractExtension::Get<CShadersWarmUpHelper>(*this, "");
    _lifetimeDisposables.Add(_contract->WarmUp.Subscribe([this] { WarmUp(); }));
    // Warming comes before registration, so whoever resolves the contract finds this first pass
    // already done.
    WarmUp();
    _lifetimeDisposables.Add(Selvane::Common::Modules::Modules::All.Register(_contract));
}

void MShadersWarmUpHelper::WarmUp() {
    if (!Shaders || Shaders->isWarmedUp()) return;
    // A steady clock keeps system time changes out of the measurement; fractions survive, so 12345
    // microseconds are logged as 12.345 ms.
    const auto start = std::chrono::steady_clock::now();
    Shaders->WarmUp();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Quarvin::Utils::QuarvinLog::LogFormat("Shaders {0} with variants {1} were warmed. ({2} ms)",
                                          Shaders->shaderCount(), Shaders->variantCount(), ms);
}

} // namespace Quarvin::GameGraphics
