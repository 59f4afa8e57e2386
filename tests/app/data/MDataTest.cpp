// The player's saved data against the preferences store: first run, loading, writing at once,
// bad saved values and the binding's life cycle.
#include "ShellDataFixture.h"

#include "app/AppManagers/MData.h"
#include "framework/common/Managers.h"

#include <fstream>
#include <iterator>

namespace {

using Engine::PlayerPrefs::GetFloat;
using Engine::PlayerPrefs::GetInt;
using Engine::PlayerPrefs::GetString;
using Engine::PlayerPrefs::HasKey;
using Quarvin::Ostrand::AppManagers::MData;
using Selvane::Common::ManagersCore::Managers;

// These are the stored names, and they must stay spelt exactly so, "LooseStreak" and "Titorial"
// included: under another spelling a value already saved would no longer be found.
const char* const BoundKeys[] = {
    "SoundEnabled",        "VibrationEnabled", "Level",       "RateUsClicked", "Money",       "TowerLevel",
    "RoundsPlayed",        "WinStreak",        "LooseStreak", "WinsAmount",    "LosesAmount", "Titorial",
    "IsConditionCompleted"};

class SavedPlayerData : public TestSupport::ShellDataTest {
protected:
    MData* Enable() { return Spawn<MData>("MData"); }
};

TEST_F(SavedPlayerData, FirstRunStoresEveryKeyWithItsDefaultAndRegistersAtOnce) {
    MData* data = Enable();
    // No frame has run since the object was enabled, so registration happens within enabling.
    EXPECT_EQ(Managers::Resolve<MData>(), data);
    for (const char* key : BoundKeys)
        EXPECT_TRUE(HasKey(key)) << key;
    EXPECT_FALSE(data->SoundEnabled.Value());
    EXPECT_FALSE(data->VibrationEnabled.Value());
    // The fallback -1 tells a stored 0 from a missing key, which a fallback of 0 would hide.
    EXPECT_EQ(GetInt("SoundEnabled", -1), 0);
    EXPECT_EQ(GetInt("Level", -1), 0);
    EXPECT_EQ(GetFloat("Money", -1), 0.0f);
    EXPECT_EQ(GetInt("Titorial", -1), 0);
    // These names must not appear in the store merely because the manager was enabled.
    for (const char* unbound :
         {"BossDamage", "Crystals", "otPriceId", "aoePriceId", "CellData", "DamageLevel", "ReloadLevel",
          "RewardLevel", "UpgradeTutorial", "UpgradesShowedOnLevel4", "UpgradesClosedOnLevel4"})
        EXPECT_FALSE(HasKey(unbound)) << unbound;
    EXPECT_TRUE(data->CellData.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SavedPlayerData, StoredValuesAreWhatTheFirstSubscriberSees) {
    // The values go in before Enable, since that is when the manager loads them.
    Engine::PlayerPrefs::SetInt("Level", 4);
    Engine::PlayerPrefs::SetInt("SoundEnabled", 1);
    Engine::PlayerPrefs::SetFloat("Money", 37.5f);
    Enable();
    Engine::Ref<MData> resolved;
    // The target is passed as a parameter instead of being captured: the lambda is a temporary
    // that dies with this statement, and a coroutine that resumed later could not reach its
    // captures. The reference parameter points to a local that outlives the call.
    [](Engine::Ref<MData>& out)
        -> Engine::Task<> { out = co_await Managers::ResolveAsync<MData>(); }(resolved).Forget();
    // Set without running a frame, as the manager is already registered and the await completes at
    // once.
    ASSERT_TRUE(resolved);
    // The starting values differ from the stored ones, so a callback that never ran would be
    // noticed.
    int level = -1;
    bool sound = false;
    float money = 0;
    // Subscribing calls back at once with the current value, so the subscription can be dropped in
    // the same statement.
    resolved->Level.Subscribe([&](int v) { level = v; }).Dispose();
    resolved->SoundEnabled.Subscribe([&](bool v) { sound = v; }).Dispose();
    resolved->Money.Subscribe([&](float v) { money = v; }).Dispose();
    EXPECT_EQ(level, 4);
    EXPECT_TRUE(sound);
    EXPECT_EQ(money, 37.5f);
}

TEST_F(SavedPlayerData, AChangeIsWrittenAtOnceAndAnEqualValueWritesNothing) {
    MData* data = Enable();
    data->Money.Value(10.0f);
    Engine::PlayerPrefs::DeleteKey("Money"); // so that a write shows as the key coming back
    data->Money.Value(10.0f);
    EXPECT_FALSE(HasKey("Money"));
    // A different value writes again, which shows that the missing key above was due to the equal
    // value and not to a lost binding.
    data->Money.Value(12.5f);
    EXPECT_EQ(GetFloat("Money", 0), 12.5f);
    data->Titorial.Value(3);
    EXPECT_EQ(GetInt("Titorial", 0), 3);
}

TEST_F(SavedPlayerData, TheEndOfTheFramePutsAChangeOnDisk) {
    MData* data = Enable();
    data->Level.Value(7);
    // One step is enough to reach the end of the frame, where pending changes are handed over.
    runtime.Step();
    // The frame's end hands the change to the store's writer; Save only waits for that write.
    const Engine::PreferencesStore::FlushReport report = Engine::PlayerPrefs::Store().Flushed();
    // Equal counts mean that no change is still waiting. Checked before Save, so that Save cannot
    // be what handed the change over.
    EXPECT_EQ(report.handedOver, report.changes);
    ASSERT_TRUE(Engine::PlayerPrefs::Store().Save());
    std::ifstream file(dataFolder / Engine::PlayerPrefs::FileName);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(text.find("\"Level\":7"), std::string::npos) << text;
}

struct FlagCase {
    int stored;
    bool reads;
};
class SavedFlags : public SavedPlayerData, public ::testing::WithParamInterface<FlagCase> {};
TEST_P(SavedFlags, AnyNonZeroIntReadsTrueAndFalseIsStoredAsZero) {
    Engine::PlayerPrefs::SetInt("VibrationEnabled", GetParam().stored);
    MData* data = Enable();
    EXPECT_EQ(data->VibrationEnabled.Value(), GetParam().reads);
    // Setting true first makes the following false a real change. With 0 stored the flag already
    // reads false, and setting false alone would write nothing; with 5 stored, true is the equal
    // value and false then writes the 0.
    data->VibrationEnabled.Value(true);
    data->VibrationEnabled.Value(false);
    EXPECT_EQ(GetInt("VibrationEnabled", -1), 0);
}
INSTANTIATE_TEST_SUITE_P(Stored, SavedFlags,
                         ::testing::Values(FlagCase{5, true}, FlagCase{1, true}, FlagCase{0, false},
                                           FlagCase{-1, true}));

TEST_F(SavedPlayerData, DisablingEndsTheBindingsAndEnablingReloadsFromTheStore) {
    MData* data = Enable();
    data->Level.Value(2);
    data->gameObject().SetActive(false);
    EXPECT_EQ(Managers::Resolve<MData>(), nullptr);
    // The property still takes 9 in memory, but the store keeps 2 because the binding ended with
    // the disable.
    data->Level.Value(9);
    EXPECT_EQ(GetInt("Level", -1), 2);
    Engine::PlayerPrefs::SetInt("Level", 5);
    data->gameObject().SetActive(true);
    // Enabling reads the store again, so the 5 written meanwhile replaces the 9 held in memory.
    EXPECT_EQ(data->Level.Value(), 5);
    // Shows that the new binding writes as well as reads.
    data->Level.Value(6);
    EXPECT_EQ(GetInt("Level", -1), 6);
}

TEST_F(SavedPlayerData, AWholeNumberSavedAsAnIntStillReadsAsMoney) {
    Engine::PlayerPrefs::SetInt("Money", 12);
    MData* data = Enable();
    EXPECT_EQ(data->Money.Value(), 12.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

// A saved value of the wrong kind: that key alone starts from its default, with one warning, and
// the stored value stays until the player changes it.
struct WrongKindCase {
    const char* key;
    // Runs before the manager is enabled, so the wrong kind of value is there when it loads.
    std::function<void()> store;
    std::function<bool(const MData&)> isDefault;
    // Asked twice: it must hold after loading and no longer hold after the change.
    std::function<bool()> storedUntouched;
    // Must set something other than the default, because an equal value is not written and the
    // damaged one would stay.
    std::function<void(MData&)> change;
};
class WrongKind : public SavedPlayerData, public ::testing::WithParamInterface<WrongKindCase> {};
TEST_P(WrongKind, FallsBackAloneWithOneWarningAndIsKeptUntilChanged) {
    const WrongKindCase& c = GetParam();
    c.store();
    // A sound neighbour, to show that the fallback is limited to the damaged key.
    Engine::PlayerPrefs::SetInt("WinsAmount", 11);
    MData* data = Enable();
    EXPECT_TRUE(c.isDefault(*data));
    EXPECT_EQ(data->WinsAmount.Value(), 11);
    // One warning in total and one naming the key, so no other key has raised any.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, std::string("\"") + c.key + "\""), 1);
    EXPECT_TRUE(c.storedUntouched());
    c.change(*data);
    EXPECT_FALSE(c.storedUntouched());
}
INSTANTIATE_TEST_SUITE_P(
    Keys, WrongKind,
    ::testing::Values(
        WrongKindCase{"Level", [] { Engine::PlayerPrefs::SetString("Level", "three"); },
                      [](const MData& d) { return d.Level.Value() == 0; },
                      [] { return GetString("Level", "") == "three"; }, [](MData& d) { d.Level.Value(1); }},
        WrongKindCase{"Money", [] { Engine::PlayerPrefs::SetString("Money", "lots"); },
                      [](const MData& d) { return d.Money.Value() == 0.0f; },
                      [] { return GetString("Money", "") == "lots"; }, [](MData& d) { d.Money.Value(3.0f); }},
        WrongKindCase{"SoundEnabled", [] { Engine::PlayerPrefs::SetFloat("SoundEnabled", 0.5f); },
                      [](const MData& d) { return !d.SoundEnabled.Value(); },
                      [] { return GetFloat("SoundEnabled", 0) == 0.5f; },
                      [](MData& d) { d.SoundEnabled.Value(true); }}));

// A saved level index that no level can be played for must not keep the game from starting: it
// moves to the nearest playable index (with one warning) and is stored so. Past the level list is
// play, not damage: the after-last-level rule picks the level.
struct LevelCase {
    int saved;
    // Expected both in the property and in the store after loading.
    int played;
    int warnings;
};
class SavedLevel : public SavedPlayerData, public ::testing::WithParamInterface<LevelCase> {};
TEST_P(SavedLevel, StartsFromAPlayableIndex) {
    Engine::PlayerPrefs::SetInt("Level", GetParam().saved);
    MData* data = Enable();
    EXPECT_EQ(data->Level.Value(), GetParam().played);
    // -7 is no expected value in the list, so a missing key cannot pass for a match.
    EXPECT_EQ(GetInt("Level", -7), GetParam().played);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "[MData]"), GetParam().warnings);
}
// The lowest int is written as a subtraction because 2147483648 does not fit an int. Negative
// indexes move to 0 and those above MaxLevelIndex move down to it, each with a warning; 57 and
// MaxLevelIndex itself stay as they are, without one.
INSTANTIATE_TEST_SUITE_P(Indexes, SavedLevel,
                         ::testing::Values(LevelCase{-1, 0, 1}, LevelCase{-2147483647 - 1, 0, 1},
                                           LevelCase{2147483647, MData::MaxLevelIndex, 1}, LevelCase{0, 0, 0},
                                           LevelCase{57, 57, 0},
                                           LevelCase{MData::MaxLevelIndex, MData::MaxLevelIndex, 0}));

} // namespace
