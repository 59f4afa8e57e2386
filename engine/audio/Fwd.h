#pragma once
// Forward declarations of the audio module's types.
namespace Engine {
class AudioClip;
class AudioSource;
class AudioDevice;
class SdlMixerDevice;
class RecordingAudioDevice;
} // namespace Engine
