#pragma once
// Managers for the registry tests: each runs the start-up script the test gives it.
#include "engine/async/Task.h"
#include "framework/common/Managers.h"

#include <functional>

namespace Fixtures {

template <int N> class MStep : public Selvane::Common::ManagersCore::Manager<MStep<N>> {
    using Base = Selvane::Common::ManagersCore::Manager<MStep<N>>;
    ENGINE_TYPE(MStep<N>, Selvane::Common::ManagersCore::Manager<MStep<N>>)
public:
    MStep() = default;
    std::function<Engine::Task<>(MStep&)> script;
    int disables = 0;
    int completedSteps = 0;
    using Base::AbortRegistration;
    using Base::ForceRegistration;
    using Base::LifetimeDisposables;

protected:
    Engine::Task<> ManagerInitialization() override {
        if (script) co_await script(*this);
        ++completedSteps;
    }
    void OnManagerDisable() override { ++disables; }
};

using MAlpha = MStep<1>;
using MBeta = MStep<2>;
using MGamma = MStep<3>;

// Registers under MAlpha while its runtime class is a subclass.
class MAlphaChild final : public MAlpha {
    ENGINE_TYPE(MAlphaChild, MAlpha)
public:
    MAlphaChild() = default;
};

// Declares engine hooks of its own (under other signatures, since the base seals the real ones).
class MHooked final : public Selvane::Common::ManagersCore::Manager<MHooked> {
    ENGINE_TYPE(MHooked, Selvane::Common::ManagersCore::Manager<MHooked>)
public:
    MHooked() = default;
    void Start(int) {}
    void OnDestroy(bool) {}
    void Update() {}
};

} // namespace Fixtures
