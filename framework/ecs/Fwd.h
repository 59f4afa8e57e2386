/*
 * Lets headers name the framework's types without including their definitions, which helps where
 * headers depend on one another.
 */
#pragma once
// Forward declarations of the entity-component-system's types.
namespace Tarnix::Utilities {
namespace Detail {
struct HolderNamedShort;
}
template <class T, class HolderName> class SceneSingleton;
template <class T> using Singleton = SceneSingleton<T, Detail::HolderNamedShort>;
template <class K, class V, class Hash, class Eq> class OrderedMap;
} // namespace Tarnix::Utilities

namespace Tarnix::Core {
// The default argument may stand in one declaration only, so it is given here; EntityComponent<>
// then means EntityComponent<void>.
template <class T = void> class EntityComponent;
template <> class EntityComponent<void>;
class Entity;
class EntitiesContainer;
class BaseSystem;
class OnEntitySystem;
template <class T> class OnComponentSystem;
class SystemsContainer;
class Systems;
} // namespace Tarnix::Core
