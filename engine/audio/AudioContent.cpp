// How sound clips are read from content: WAV files by resource path, and clip fields.
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

ENGINE_SERIALIZABLE(Ref<AudioClip>);

namespace {
const bool loaderRegistered = [] {
    Resources::RegisterLoader(".wav", [](const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return AudioClip::LoadWav(file.string());
    });
    return true;
}();
} // namespace

} // namespace Engine
