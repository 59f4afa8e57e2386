#pragma once
// The haptic pulse of each vibration kind; content keys them by kind name.
#include "app/Configs/VibrationParameters.h"
#include "app/Configs/VibrationsTypes.h"
#include "engine/assets/ScriptableObject.h"

#include <map>

namespace Quarvin::Ostrand::Configs {

using VibrationsDictionary = std::map<VibrationsTypes, VibrationParameters>;

class VibrationsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(VibrationsConfig, Engine::ScriptableObject)
public:
    VibrationsConfig() = default;
    static void Describe(Engine::TypeBuilder<VibrationsConfig>& type) {
        type.Field("vibrations", &VibrationsConfig::vibrations);
    }

    VibrationsDictionary vibrations;
};

} // namespace Quarvin::Ostrand::Configs
