#pragma once
// Forward declarations of the manager registry's types.
namespace Selvane::Common::ManagersCore {
template <class T = void> class Manager;
template <> class Manager<void>;
class ManagersContainer;
class Managers;
} // namespace Selvane::Common::ManagersCore
