#pragma once
// The public bases of the info systems: BSColorScheme : BaseSystem<CColorScheme>, up to five info
// classes. They seal the creation and enable steps and the announcement paths; a concrete system
// overrides only OnSystemEnable, OnSystemDisable, OnCreate, OnInfoRegistered, OnInfoRemoved(info),
// the OnUpdate and OnFixedUpdate with the lists of all its classes, and OnLateUpdate, and opts in
// to ticks with the marker interfaces. BaseSystem<> is the non-generic base, from which nothing in
// the game derives.
#include "framework/common/BaseSystemCore.h"
#include "framework/common/InfoSystemsFwd.h"

namespace Selvane::Common::InfoSystems {

template <class... Ts> class BaseSystem : public SystemImplementation::BaseSystemCore<Ts...> {
    using Core = SystemImplementation::BaseSystemCore<Ts...>;
    ENGINE_TYPE(BaseSystem, SystemImplementation::BaseSystemCore<Ts...>)
protected:
    BaseSystem() = default;

    void Awake() final { Core::Awake(); }
    void OnEnable() final { Core::OnEnable(); }
    void OnNewInfoAdded(const SystemImplementation::InfoData& infoData) final {
        Core::OnNewInfoAdded(infoData);
    }
    void OnInfoRemoved(const SystemImplementation::InfoData& infoData) final {
        Core::OnInfoRemoved(infoData);
    }
};

} // namespace Selvane::Common::InfoSystems
