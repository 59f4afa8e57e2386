#pragma once
// The base of every concrete info: CColorScheme : BaseInfo<CColorScheme>; a subclass of a concrete
// info keeps its T (CImageColorScheme : CColorScheme registers under CColorScheme). The life-cycle
// steps are sealed: a concrete info overrides only OnInfoEnable and OnCreate. BaseInfo<> is the
// non-generic wrapper, from which nothing in the game derives.
#include "framework/common/BaseInfoCore.h"
#include "framework/common/InfoSystemsFwd.h"

namespace Selvane::Common::InfoSystems {

template <> class BaseInfo<void> : public InfoImplementation::BaseInfoCore<> {
    ENGINE_TYPE(BaseInfo<>, InfoImplementation::BaseInfoCore<>)
public:
    BaseInfo() = default;
};

template <class T> class BaseInfo : public InfoImplementation::BaseInfoCore<T> {
    using Core = InfoImplementation::BaseInfoCore<T>;
    ENGINE_TYPE(BaseInfo<T>, InfoImplementation::BaseInfoCore<T>)
protected:
    BaseInfo() = default;

    void Awake() final { Core::Awake(); }
    void Start() final { Core::Start(); }
    void OnEnable() final { Core::OnEnable(); }
    void OnDisable() final { Core::OnDisable(); }
    void OnDestroy() final { Core::OnDestroy(); }
};

} // namespace Selvane::Common::InfoSystems
