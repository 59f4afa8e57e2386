#pragma once
// Prepares the renderer's shaders before play, so that the first frames do not stutter: when it is
// enabled it warms its collection (unless it is warm already, or none is stated), timing it, and
// publishes CShadersWarmUpHelper in Modules::All while it is enabled, whose WarmUp does it again.
#include "app/GameGraphics/CShadersWarmUpHelper.h"
#include "engine/core/Component.h"
#include "engine/render/Graphics.h"
#include "engine/rx/CompositeDisposable.h"

#include <memory>

namespace Quarvin::GameGraphics {

class MShadersWarmUpHelper final : public Engine::Behaviour {
    ENGINE_TYPE(MShadersWarmUpHelper, Engine::Behaviour)
public:
    MShadersWarmUpHelper() = default;
    static void Describe(Engine::TypeBuilder<MShadersWarmUpHelper>& type) {
        type.Field("Shaders", &MShadersWarmUpHelper::Shaders);
    }

    Engine::Ref<Engine::ShaderVariantCollection> Shaders;

protected:
    void OnEnable() override;
    void OnDisable() override { _lifetimeDisposables.Clear(); }

private:
    void WarmUp();

    // The command's subscription and the contract's registration, while enabled.
    Engine::CompositeDisposable _lifetimeDisposables;
    std::shared_ptr<CShadersWarmUpHelper> _contract;
};

} // namespace Quarvin::GameGraphics
