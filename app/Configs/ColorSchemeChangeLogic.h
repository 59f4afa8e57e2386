#pragma once
// When a new colour scheme is picked: a random one with every loaded level, a random one with the
// first level loaded after every `interval` ended rounds, or one per run of `interval` levels in
// the configuration's order.
namespace Quarvin::Ostrand::Configs {

enum class ColorSchemeChangeLogic {
    RandomEveryLevel = 0,
    RandomEveryXCompletedLevels = 1,
    ChangeWithLevelProgression = 2
};

} // namespace Quarvin::Ostrand::Configs
