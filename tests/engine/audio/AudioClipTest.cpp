/*
 * Checks loading of WAV files, first with the game's generated sound effects and then with files
 * that cannot be loaded. Each load runs under its own log capture, so the error counts belong to
 * one file. The effects are measured for length, peak level and channel layout, and the set of
 * names found must match the expected table.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

using Engine::AudioClip;

namespace {

// Uses magnitudes, so a negative swing counts as much as a positive one; a clip without samples
// gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.Data())
        peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(GameSounds, EverySynthesisedEffectLoadsAsShortStereoSoundAtFullLevel) {
    // Expected length range of each effect, in seconds.
    const std::map<std::string, std::pair<float, float>> expected = {
        {"click", {0.03f, 0.06f}}, {"merge", {0.25f, 0.4f}}, {"buy", {0.2f, 0.4f}},
        {"shot", {0.1f, 0.25f}},   {"hit", {0.08f, 0.15f}},  {"explosion", {0.7f, 1.0f}},
        {"win", {0.9f, 1.3f}},     {"lose", {0.8f, 1.2f}}};
    std::map<std::string, bool> found;
    // The macro must expand to a string literal, as it is joined to the folder name by placing the
    // two literals side by side.
    for (const auto& entry : std::filesystem::directory_iterator(TANKMERGE_GENERATED "/Sounds")) {
        if (entry.path().extension() != ".wav") continue;
        Engine::LogCapture log;
        auto clip = AudioClip::LoadWav(entry.path().string());
        // Ends the test on a failed load, because the clip is dereferenced from here on.
        ASSERT_TRUE(clip) << entry.path();
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
        const std::string name = clip->Name();
        // Must come before the lookups below, since `at` throws for a name that is not in the
        // table.
        ASSERT_TRUE(expected.contains(name)) << "unexpected sound " << name;
        found[name] = true;
        EXPECT_GE(clip->length(), expected.at(name).first) << name;
        EXPECT_LE(clip->length(), expected.at(name).second) << name;
        EXPECT_NEAR(Peak(*clip), 0.8f, 0.01f) << name << " is normalised to 0.8";
        const auto& d = clip->Data();
        EXPECT_EQ(d[d.size() / 2], d[d.size() / 2 + 1]) << name << ": a mono file plays on both sides";
    }
    // Every name in `found` was checked against the table, so equal sizes mean that no expected
    // effect is missing.
    EXPECT_EQ(found.size(), expected.size());
}

TEST(GameSounds, BadFilesAreRefusedWithOneErrorNamingThem) {
    const auto folder = std::filesystem::temp_directory_path() / "tankmerge-audio-test";
    std::filesystem::create_directories(folder);
    const std::string notWav = (folder / "noise.wav").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is loaded.
    std::ofstream(notWav) << "this is not a sound";
    // Two different failures: a path with no file behind it, and a file whose contents are not a
    // sound.
    for (const std::string& path : {(folder / "missing.wav").string(), notWav}) {
        Engine::LogCapture log;
        EXPECT_EQ(AudioClip::LoadWav(path), nullptr);
        ASSERT_EQ(log.Count(Engine::LogType::Error), 1) << path;
        EXPECT_EQ(log.Count(Engine::LogType::Error, path), 1) << "the error names the file";
    }
    std::filesystem::remove_all(folder);
}

} // namespace
