/*
 * Turns WAV files into clips in the one mixing format and ties a clip's lifetime to the audio
 * device. LoadWav decodes the file, Convert brings its samples to stereo floats, and Create takes
 * them over and trims them to whole frames. Failures on the way leave through Refuse as an
 * AssetError that names the path.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetError.h"
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>

namespace Engine {

ENGINE_REGISTER(AudioClip);

namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw AssetError(path + ": " + reason);
}

// Converts raw PCM in `spec` to interleaved stereo floats at the mixing rate.
bool Convert(const SDL_AudioSpec& spec, const Uint8* pcm, Uint32 length, std::vector<float>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, AudioClip::MixChannels,
                          AudioClip::MixFrequency) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest intermediate size: 16-bit mono at
    // the mixing rate grows from 2 bytes a frame to 8.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(buffer.data(), pcm, length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // SDL sets len_cvt only when it converts; PCM already in the mixing format keeps its own
    // length.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    out.resize(bytes / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return true;
}

} // namespace

AudioClip::~AudioClip() {
    // Devices hold raw pointers to the clip or its samples, so its voices must go before _data is
    // freed.
    if (AudioDevice* device = AudioDevice::Current()) device->Forget(*this);
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Refuse(path, "sound file not found");
    SDL_AudioSpec spec;
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &pcm, &length))
        Refuse(path, std::string("not a readable WAV file (") + SDL_GetError() + ")");
    std::vector<float> samples;
    const bool converted = Convert(spec, pcm, length, samples);
    // SDL owns the PCM buffer, so it is released before Refuse can throw.
    SDL_FreeWAV(pcm);
    if (!converted) Refuse(path, std::string("cannot convert the sound (") + SDL_GetError() + ")");
    return Create(std::filesystem::path(path).stem().string(), std::move(samples));
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples) {
    auto clip = std::make_unique<AudioClip>();
    clip->Name(std::move(name));
    clip->_data = std::move(samples);
    // Drops a trailing half frame, since mixing reads samples in pairs: 5 samples become 5 / 2 * 2
    // = 4.
    clip->_data.resize(clip->_data.size() / MixChannels * MixChannels);
    return clip;
}

} // namespace Engine
