/*
 * Lets headers name the info and system templates without including their definitions, and fixes
 * the defaults by which BaseInfo<> and BaseInfoCore<> mean their void specialisations.
 */
#pragma once
// Forward declarations of the info/system framework's types.
#include "framework/ecs/Fwd.h"

namespace Selvane::Common::InfoSystems {
// A default template argument may appear only once per translation unit, so a definition that
// follows must not repeat it.
template <class T = void> class BaseInfo;
template <> class BaseInfo<void>;
template <class... Ts> class BaseSystem;
class ISystemWithUpdate;
class ISystemWithFixedUpdate;
class ISystemWithLateUpdate;
} // namespace Selvane::Common::InfoSystems

namespace Selvane::Common::InfoSystems::InfoImplementation {
template <class T = void> class BaseInfoCore;
template <> class BaseInfoCore<void>;
} // namespace Selvane::Common::InfoSystems::InfoImplementation

namespace Selvane::Common::InfoSystems::SystemImplementation {
struct HolderNamedFull;
template <class T> using Singleton = Tarnix::Utilities::SceneSingleton<T, HolderNamedFull>;
class Infos;
template <class T> class InfoLinkedList;
template <class... Ts> class BaseSystemCore;
template <> class BaseSystemCore<>;
} // namespace Selvane::Common::InfoSystems::SystemImplementation
