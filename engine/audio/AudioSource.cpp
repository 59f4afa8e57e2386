/*
 * Drives one main voice and a list of one-shot voices on whichever device is current, holding only
 * their ids. The device is looked up anew in each operation, so a source works without one and
 * survives its replacement. Volume changes are pushed to the voices at once, while ended one-shots
 * are cleared lazily when the next one starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Field("mute", &AudioSource::_mute)
        .Field("playOnAwake", &AudioSource::_playOnAwake);
}

void AudioSource::volume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioSource::mute(bool value) {
    _mute = value;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    // _main may be 0 or the id of an ended voice; the device ignores both.
    device->SetVolume(_main, EffectiveVolume(1.0f));
    // Each one-shot keeps its own scale so its level can be worked out again: volume 0.5 with
    // scale 0.8 gives 0.4, and unmuting restores it.
    for (const OneShot& s : _oneShots)
        device->SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::Prune() {
    AudioDevice* device = AudioDevice::Current();
    std::erase_if(_oneShots, [device](const OneShot& s) { return !device || !device->IsPlaying(s.voice); });
}

void AudioSource::Play() {
    AudioDevice* device = AudioDevice::Current();
    if (!device || !isActiveAndEnabled()) return;
    // The old voice is stopped first, or it would play on with no id left to control it.
    device->Stop(_main);
    _main = 0;
    _paused = false;
    if (AudioClip* c = _clip.TryGet()) _main = device->Play(*c, EffectiveVolume(1.0f), _loop);
}

void AudioSource::SetPaused(bool paused) {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    _paused = paused;
    device->SetPaused(_main, paused);
    for (const OneShot& s : _oneShots)
        device->SetPaused(s.voice, paused);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current()) {
        device->Stop(_main);
        for (const OneShot& s : _oneShots)
            device->Stop(s.voice);
    }
    // Runs without a device too, so no stale ids or pause flag remain.
    _main = 0;
    _paused = false;
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    AudioDevice* device = AudioDevice::Current();
    return device && !_paused && device->IsPlaying(_main);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    AudioDevice* device = AudioDevice::Current();
    if (!device || !isActiveAndEnabled()) return;
    // Pruning before each start keeps the list from growing with every effect played.
    Prune();
    const Voice voice = device->Play(clip, EffectiveVolume(volumeScale), false);
    // A 0 means the device started nothing, so there is no voice to track.
    if (voice) _oneShots.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
