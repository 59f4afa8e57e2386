#pragma once
// How much the attribution service's client logs.
namespace Selvane::Common::Modules::Networking::CustomControllers {

enum class SCAdjustLogLevel {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};

} // namespace Selvane::Common::Modules::Networking::CustomControllers
