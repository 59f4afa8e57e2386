// Sound and music: the start-up check of the references, the one saved setting driving both
// sources, a restarted music clip, and the kinds that have no entry.
#include "app/data/ShellDataFixture.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MSound.h"
#include "app/AppManagers/Sound.h"
#include "app/Configs/SoundsConfig.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "framework/common/Managers.h"

namespace {

using namespace Quarvin::Ostrand;
using AppManagers::MSound;
using Selvane::Common::ManagersCore::Managers;

// Prepares the data, the two sources and a small configuration, but leaves the manager itself to
// `Start`, so that each test decides which references are missing.
class SoundManager : public TestSupport::ShellDataTest {
protected:
    SoundManager() {
        // One clip serves both the click and the music. The recorded volume tells them apart: 0.6
        // comes from the sound entry and 0.4 from the music entry.
        clip = Engine::AudioClip::Create("click", std::vector<float>(2 * 4410, 0.5f));
        config = std::make_unique<Configs::SoundsConfig>();
        config->sounds[Configs::SoundTypes::UIButtonClick] = {clip.get(), 0.6f};
        // An entry whose clip is null, which is a different failure from a kind with no entry at
        // all, such as `Collision`. Each has its own error line.
        config->sounds[Configs::SoundTypes::LevelFailed] = {nullptr, 1.0f};
        config->music[Configs::MusicTypes::DefaultMusic] = {clip.get(), 0.4f};
        data = Spawn<AppManagers::MData>("MData");
        music = Spawn<Engine::AudioSource>("Music");
        effects = Spawn<Engine::AudioSource>("Effects");
    }
    // A sound manager with the references the scene gives it, set as the scene sets them.
    MSound* Start(bool withConfig = true, bool withMusic = true, bool withEffects = true) {
        // The references are handed over in the callback of `Spawn`. A false flag passes null,
        // which is how a test leaves out one reference while keeping the others.
        MSound* sound = Spawn<MSound>("MSound", [&](MSound& s) {
            SetReferences(s, withConfig ? config.get() : nullptr, withMusic ? music : nullptr,
                          withEffects ? effects : nullptr);
        });
        // One frame runs before the manager is returned, so the tests see it after its start-up.
        runtime.Step();
        return sound;
    }
    static void SetReferences(MSound& sound, Configs::SoundsConfig* soundsConfig,
                              Engine::AudioSource* musicSource, Engine::AudioSource* soundSource) {
        // Finds a field by its name and yields an untyped address inside the component. The
        // compiler checks neither the name nor the type: after a change to one of these fields in
        // `MSound`, the string and the cast below must be changed by hand, and the cast must name
        // the exact `Ref` type.
        auto field = [&sound](const char* name) {
            return MSound::StaticType().FindField(name)->address(&sound);
        };
        *static_cast<Engine::Ref<Configs::SoundsConfig>*>(field("_soundsConfig")) = soundsConfig;
        *static_cast<Engine::Ref<Engine::AudioSource>*>(field("_musicSource")) = musicSource;
        *static_cast<Engine::Ref<Engine::AudioSource>*>(field("_soundSource")) = soundSource;
    }

    Engine::RecordingAudioDevice device;
    // The configuration keeps raw pointers to this clip. Members are destroyed in reverse order,
    // so the clip has to stay declared before `config` to outlive it.
    std::unique_ptr<Engine::AudioClip> clip;
    std::unique_ptr<Configs::SoundsConfig> config;
    AppManagers::MData* data = nullptr;
    Engine::AudioSource* music = nullptr;
    Engine::AudioSource* effects = nullptr;
};

TEST_F(SoundManager, MissingReferencesAreEachLoggedInOrderAndKeepItOutOfTheRegistry) {
    // Two of the three references are missing, with the good one checked between them. Both lines
    // are expected, so the check does not stop at the first gap; the summary line comes last.
    Start(false, true, false);
    EXPECT_EQ(Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[SoundManager]: SoundConfig is not stated",
                                        "[SoundManager]: SoundSource is not stated",
                                        "[SoundManager]: Couldn't initialize due to errors"}));
    EXPECT_EQ(Managers::Resolve<MSound>(), nullptr);
    // The facade is static and can be called with no manager registered. It then logs its own
    // error and returns without starting a clip.
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
    EXPECT_EQ(Lines(Engine::LogType::Error).back(),
              "[MSound]: Action failed. Sound Manager is not initialized yet.");
    EXPECT_TRUE(device.Starts().empty());
}

// Nothing has been saved yet, so this also fixes the default of the setting: off.
TEST_F(SoundManager, OnAFirstStartBothSourcesAreMutedUntilTheSettingIsSwitchedOn) {
    MSound* sound = Start();
    ASSERT_EQ(Managers::Resolve<MSound>(), sound);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(effects->mute());
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
    AppManagers::Sound::PlayMusic(Configs::MusicTypes::DefaultMusic);
    EXPECT_TRUE(device.Starts().empty()) << "nothing starts while sound is off";

    data->SoundEnabled.Value(true);
    EXPECT_FALSE(music->mute());
    EXPECT_FALSE(effects->mute());
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
    // Exactly one start also shows that the two requests made while sound was off were dropped and
    // not kept for later. The count is asserted because the next lines index the first element.
    ASSERT_EQ(device.Starts().size(), 1u);
    EXPECT_EQ(device.Starts()[0].clip, "click");
    EXPECT_FLOAT_EQ(device.Starts()[0].volume, 0.6f);
    data->SoundEnabled.Value(false);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(effects->mute());
}

// The volume of the entry is applied when the music is first set, not on a repeat of the same
// clip.
TEST_F(SoundManager, TheSameMusicAgainRestartsItWithoutTouchingItsVolume) {
    Start();
    data->SoundEnabled.Value(true);
    AppManagers::Sound::PlayMusic(Configs::MusicTypes::DefaultMusic);
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_TRUE(music->loop());
    // A value unlike the 0.4 of the entry. If the second request applied the entry again, the
    // volume would be back at 0.4 and the check below would fail.
    music->volume(0.25f);
    AppManagers::Sound::PlayMusic(Configs::MusicTypes::DefaultMusic);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    ASSERT_EQ(device.Starts().size(), 2u) << "started again from its beginning";
    EXPECT_TRUE(device.Starts()[1].loop);
    AppManagers::Sound::PauseMusic();
    EXPECT_FALSE(music->isPlaying());
    AppManagers::Sound::ResumeMusic();
    EXPECT_TRUE(music->isPlaying());
}

// Three ways to have nothing to play: a sound without an entry, an entry without a clip, and music
// without an entry. Sound is switched on first, so the mute cannot be what keeps the device
// silent.
TEST_F(SoundManager, KindsWithoutAnEntryOrAClipAreLoggedAndDropped) {
    Start();
    data->SoundEnabled.Value(true);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::Collision);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::LevelFailed);
    // The entries are removed after the manager has started, and the request still finds them
    // missing, so the configuration is read at each request and not copied at start-up.
    config->music.clear();
    AppManagers::Sound::PlayMusic(Configs::MusicTypes::DefaultMusic);
    EXPECT_EQ(Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[SoundManager]: Collision sound is missing",
                                        "[SoundManager]: sound audio clip is missing",
                                        "[SoundManager]: DefaultMusic music is missing"}));
    EXPECT_TRUE(device.Starts().empty());
}

} // namespace
