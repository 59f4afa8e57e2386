#pragma once
// A clip with its volume: the scale of a one-shot, or the source volume of music.
#include "engine/audio/AudioClip.h"

namespace Quarvin::Ostrand::Configs {

struct AudioClipParameters {
    ENGINE_RECORD(AudioClipParameters)
public:
    static void Describe(Engine::TypeBuilder<AudioClipParameters>& type) {
        type.Field("clip", &AudioClipParameters::clip).Field("volume", &AudioClipParameters::volume);
    }

    Engine::Ref<Engine::AudioClip> clip;
    float volume = 0;
};

} // namespace Quarvin::Ostrand::Configs
