#pragma once
// Which of the attribution service's environments the game reports to.
namespace Selvane::Common::Modules::Networking::CustomControllers {

enum class SCAdjustEnvironment { Sandbox = 0, Production = 1 };

} // namespace Selvane::Common::Modules::Networking::CustomControllers
