#pragma once
// The clips of each sound-effect kind and each music kind; content keys them by kind name.
#include "app/Configs/AudioClipParameters.h"
#include "app/Configs/MusicTypes.h"
#include "app/Configs/SoundTypes.h"
#include "engine/assets/ScriptableObject.h"

#include <map>

namespace Quarvin::Ostrand::Configs {

using MusicDictionary = std::map<MusicTypes, AudioClipParameters>;
using SoundsDictionary = std::map<SoundTypes, AudioClipParameters>;

class SoundsConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(SoundsConfig, Engine::ScriptableObject)
public:
    SoundsConfig() = default;
    static void Describe(Engine::TypeBuilder<SoundsConfig>& type) {
        type.Field("music", &SoundsConfig::music).Field("sounds", &SoundsConfig::sounds);
    }

    MusicDictionary music;
    SoundsDictionary sounds;
};

} // namespace Quarvin::Ostrand::Configs
