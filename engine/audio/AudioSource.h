#pragma once
// A sound emitter on a game object: its own clip (music: play, pause, unpause, stop, loop) and
// one-shots on top (effects), all through the current audio device.
//
// Rules: volume and mute apply at once to everything the source is playing, one-shots included;
// a muted source keeps playing silently. Play restarts the clip from its beginning. Pause and
// UnPause act on the clip and the one-shots. Disabling or destroying the source stops it all.
#include "engine/audio/Fwd.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

class AudioSource final : public Behaviour {
    ENGINE_TYPE(AudioSource, Behaviour)
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Ref<AudioClip> clip() const { return _clip; }
    void clip(const Ref<AudioClip>& value) { _clip = value; }
    float volume() const { return _volume; }
    // Clamped to [0, 1].
    void volume(float value);
    bool loop() const { return _loop; }
    // Takes effect at the next Play.
    void loop(bool value) { _loop = value; }
    bool mute() const { return _mute; }
    void mute(bool value);
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }

    // Plays the clip from the start (a clip already playing restarts); nothing without a clip.
    void Play();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    // Stops the clip and the one-shots.
    void Stop();
    // The clip is playing and not paused.
    bool isPlaying() const;
    // Plays `clip` once at volume x volumeScale, beside whatever else plays.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Voice = std::uint64_t;
    float EffectiveVolume(float scale) const { return _mute ? 0.0f : _volume * scale; }
    void ApplyVolumes();
    void SetPaused(bool paused);
    // Drops one-shots that have ended.
    void Prune();

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    bool _paused = false;
    Voice _main = 0;
    struct OneShot {
        Voice voice;
        float scale;
    };
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
