/*
 * Checks SdlMixerDevice itself on SDL's dummy driver, which needs no sound hardware: the life of a
 * voice from Play to Stop, and the rule that one audio device exists at a time.
 */
#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>

using Engine::SdlMixerDevice;

TEST(SdlMixerDevice, HeadlessRunsPlayThroughTheDummyDriver) {
    SdlMixerDevice device(SdlMixerDevice::Output::Dummy);
    ASSERT_TRUE(device.IsOpen());
    EXPECT_EQ(std::string(device.DriverName()), "dummy");

    auto clip = Engine::AudioClip::LoadWav(TANKMERGE_GENERATED "/Sounds/win.wav");
    ASSERT_TRUE(clip);
    // Looped, so the voice cannot run out by itself between the checks; an id of 0 means that
    // nothing was started.
    const auto voice = device.Play(*clip, 0.5f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.SetPaused(voice, true);
    EXPECT_TRUE(device.IsPlaying(voice)) << "a paused voice still counts";
    device.SetPaused(voice, false);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));

    const auto second = device.Play(*clip, 1.0f, true);
    EXPECT_NE(second, voice) << "voice ids are never reused";
    clip.reset();
    EXPECT_FALSE(device.IsPlaying(second)) << "a clip that goes away stops first";
}

TEST(SdlMixerDevice, OneDeviceAtATime) {
    Engine::Runtime runtime;
    Engine::RecordingAudioDevice recorder;
    // The recorder already holds the place of current device, so the constructor throws and must
    // leave that place untouched.
    EXPECT_THROW(SdlMixerDevice(SdlMixerDevice::Output::Dummy), Engine::InvalidOperationException);
    EXPECT_EQ(Engine::AudioDevice::Current(), &recorder);
}
