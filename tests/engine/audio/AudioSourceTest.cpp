/*
 * Drives an AudioSource through a Runtime and checks what reaches a RecordingAudioDevice: which
 * clips were started, how loud the mix was and how many voices still play. The tests act on the
 * source, let the runtime advance, then ask the recorder for the peak between two noted times.
 * Clips of constant level turn those peaks into plain sums and products. The last test does the
 * same calls with no device at all.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::GameObject;

namespace {

// A clip whose every sample is `level`, `seconds` long.
std::unique_ptr<AudioClip> Flat(const char* name, float level, double seconds) {
    // The cast drops any fraction of a frame; a frame holds one sample per channel, hence the
    // multiplication below.
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::MixFrequency);
    return AudioClip::Create(name, std::vector<float>(frames * AudioClip::MixChannels, level));
}

class AudioRouting : public ::testing::Test {
protected:
    double Now() const { return runtime.Now(Engine::TimeBase::Real); }
    float PeakOver(double from, double to) const { return recorder.Peak(from, to); }

    // Built in this order and destroyed in reverse: the source needs a runtime to be created in,
    // and beep goes while the recorder still exists.
    Engine::Runtime runtime;
    Engine::RecordingAudioDevice recorder;
    AudioSource* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    std::unique_ptr<AudioClip> beep = Flat("beep", 0.5f, 0.1);
};

TEST_F(AudioRouting, OneShotPlaysOnceAtSourceVolumeTimesScale) {
    source->volume(0.5f);
    // A frame passes first so that the stretch from 0 to start has some length when it is checked
    // for silence.
    runtime.Step();
    const double start = Now();
    source->PlayOneShot(*beep, 0.5f);
    runtime.RunFor(0.5);

    ASSERT_EQ(recorder.Starts().size(), 1u);
    EXPECT_EQ(recorder.Starts()[0].clip, "beep");
    EXPECT_FALSE(recorder.Starts()[0].loop);
    EXPECT_NEAR(PeakOver(start, start + 0.09), 0.125f, 1e-6f) << "0.5 x volume 0.5 x scale 0.5";
    EXPECT_EQ(PeakOver(start + 0.11, start + 0.5), 0.0f) << "a one-shot ends with its clip";
    EXPECT_EQ(PeakOver(0, start), 0.0f) << "nothing before the call";
}

TEST_F(AudioRouting, MuteSilencesEverythingPlayingAndUnmuteBringsItBack) {
    auto music = Flat("music", 0.4f, 1.0);
    source->clip(music.get());
    source->loop(true);
    source->Play();
    source->PlayOneShot(*beep);
    runtime.RunFor(0.05);
    source->mute(true);
    const double muted = Now();
    runtime.RunFor(0.2);
    source->mute(false);
    const double unmuted = Now();
    runtime.RunFor(0.2);

    // Music 0.4 plus beep 0.5 gives 0.9. By the unmute the 0.1 s beep has run out, which leaves
    // 0.4.
    EXPECT_NEAR(PeakOver(0, 0.04), 0.9f, 1e-6f) << "the one-shot mixes over the music";
    EXPECT_EQ(PeakOver(muted, unmuted), 0.0f);
    EXPECT_NEAR(PeakOver(unmuted, unmuted + 0.15), 0.4f, 1e-6f) << "the music went on while muted";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioRouting, MusicLoopsPausesResumesAndRestartsOnPlay) {
    auto music = Flat("music", 0.3f, 0.25);
    source->clip(music.get());
    source->loop(true);
    source->Play();
    runtime.RunFor(0.6);
    // Two lengths of the 0.25 s clip end at 0.5 s, inside this window.
    EXPECT_NEAR(PeakOver(0.45, 0.55), 0.3f, 1e-6f) << "still playing after two lengths of the clip";

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const double paused = Now();
    runtime.RunFor(0.3);
    source->UnPause();
    const double resumed = Now();
    runtime.RunFor(0.1);
    EXPECT_EQ(PeakOver(paused, resumed), 0.0f);
    EXPECT_NEAR(PeakOver(resumed, resumed + 0.05), 0.3f, 1e-6f);
    EXPECT_TRUE(source->isPlaying());

    source->Play();
    // Two starts in all, one for each Play: UnPause carried on with the old voice and recorded
    // none.
    ASSERT_EQ(recorder.Starts().size(), 2u) << "Play restarts the clip from its beginning";
    EXPECT_EQ(recorder.PlayingCount(), 1) << "the old voice was stopped";
    EXPECT_TRUE(recorder.Starts()[1].loop);
}

TEST_F(AudioRouting, StoppingDisablingOrLosingTheClipEndsEveryVoice) {
    auto music = Flat("music", 0.3f, 2.0);
    source->clip(music.get());
    source->Play();
    source->PlayOneShot(*beep);
    // No frame has run yet: voices start and stop within the call itself.
    EXPECT_EQ(recorder.PlayingCount(), 2);
    source->Stop();
    EXPECT_EQ(recorder.PlayingCount(), 0);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->enabled(false);
    EXPECT_EQ(recorder.PlayingCount(), 0) << "a disabled source is silent";
    source->Play();
    EXPECT_EQ(recorder.PlayingCount(), 0) << "and does not start";

    source->enabled(true);
    source->Play();
    // The source still has this clip set; the frames run at the end show that it copes with the
    // loss.
    music.reset();
    EXPECT_EQ(recorder.PlayingCount(), 0) << "a clip that goes away is stopped first";
    EXPECT_FALSE(source->isPlaying());
    runtime.RunFor(0.1);
}

TEST(AudioWithoutDevice, SourcesStaySilentAndSafe) {
    Engine::Runtime runtime;
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    auto clip = Flat("beep", 0.5f, 0.1);
    source->clip(clip.get());
    source->Play();
    source->PlayOneShot(*clip);
    source->Pause();
    source->UnPause();
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
