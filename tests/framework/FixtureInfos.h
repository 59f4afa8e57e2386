#pragma once
// Infos for the registry and info-system tests.
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "framework/common/BaseInfo.h"

#include <stdexcept>

namespace Fixtures {

// Joins at once, or after `startUp` seconds of game time; `failStartUp` makes its start-up throw.
class CScheme : public Selvane::Common::InfoSystems::BaseInfo<CScheme> {
    ENGINE_TYPE(CScheme, Selvane::Common::InfoSystems::BaseInfo<CScheme>)
public:
    CScheme() = default;
    double startUp = 0;
    bool failStartUp = false;
    int creations = 0;
    bool registrySeenAtCreation = false;
    using BaseInfoCore::infos;

protected:
    Engine::Task<> OnInfoEnable() override {
        if (failStartUp) throw std::runtime_error("scheme start-up failed");
        if (startUp > 0) co_await Engine::Delay(startUp);
    }
    void OnCreate() override {
        ++creations;
        registrySeenAtCreation = static_cast<bool>(infos);
    }
};

// Registers under CScheme; its own hooks are not examined.
class CImageScheme final : public CScheme {
    ENGINE_TYPE(CImageScheme, CScheme)
public:
    CImageScheme() = default;
    void Update() override {}
};

// Declares engine hooks of its own (under other signatures where the base seals the real ones).
class CHookedInfo final : public Selvane::Common::InfoSystems::BaseInfo<CHookedInfo> {
    ENGINE_TYPE(CHookedInfo, Selvane::Common::InfoSystems::BaseInfo<CHookedInfo>)
public:
    CHookedInfo() = default;
    void Start(int) {}
    void Update() override {}
    void LateUpdate() override {}
};

// One of five plain info classes for the systems of higher arity.
template <int N> class CTagged final : public Selvane::Common::InfoSystems::BaseInfo<CTagged<N>> {
    ENGINE_TYPE(CTagged<N>, Selvane::Common::InfoSystems::BaseInfo<CTagged<N>>)
public:
    CTagged() = default;
};

} // namespace Fixtures
