#include "engine/assets/PreferencesStore.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using Engine::LogType;
using Engine::PreferencesStore;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        _path = ::mkdtemp(name.data());
    }
    ~TempFolder() { fs::remove_all(_path); }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder.Path() / "prefs.json";
};

TEST_F(PreferencesStoreTest, EntriesAreTypedAndAKeyHoldsOneValue) {
    PreferencesStore store(file);
    store.SetInt("Level", 3);
    store.SetFloat("Money", 12.5f);
    store.SetString("gridData", R"({"otPriceId":0})");
    EXPECT_EQ(store.GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("Money"), 12.5f);
    EXPECT_EQ(store.GetString("gridData"), R"({"otPriceId":0})");
    EXPECT_EQ(store.GetFloat("Level", -1), -1) << "a get of another type gives the default";
    EXPECT_EQ(store.GetString("Money", "none"), "none");
    EXPECT_EQ(store.GetInt("Missing", 9), 9);
    store.SetString("Level", "three");
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_EQ(store.GetString("Level"), "three");

    EXPECT_TRUE(store.HasKey("Money"));
    store.DeleteKey("Money");
    EXPECT_FALSE(store.HasKey("Money"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_FALSE(store.HasKey("gridData"));
}

TEST_F(PreferencesStoreTest, ValuesComeBackFromTheFileExactly) {
    {
        PreferencesStore store(file);
        store.SetInt("Level", -2147483647 - 1);
        store.SetFloat("Money", 0.1f);
        store.SetFloat("Round", 10.0f);
        store.SetString("text", "quote \" and \xc3\xa9");
    }
    PreferencesStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Level"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetFloat("Money"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("Round", -1), 10.0f) << "a whole float stays a float";
    EXPECT_EQ(reloaded.GetString("text"), "quote \" and \xc3\xa9");
}

TEST_F(PreferencesStoreTest, ChangesReachTheFileAtTheEndOfTheirFrame) {
    Engine::Runtime runtime;
    PreferencesStore store(file);
    bool writtenBeforeTheEnd = true;
    runtime.Schedule(Engine::FramePhase::Update, [&] {
        store.SetFloat("Money", 12.5f);
        store.SetFloat("Money", 13.5f);
    });
    runtime.Schedule(Engine::FramePhase::LateUpdate, [&] { writtenBeforeTheEnd = fs::exists(file); });
    runtime.Step();
    EXPECT_FALSE(writtenBeforeTheEnd);
    EXPECT_FLOAT_EQ(PreferencesStore(file).GetFloat("Money"), 13.5f);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(PreferencesStoreTest, QuitWritesWhatTheFrameHasNotYet) {
    Engine::Runtime runtime;
    PreferencesStore store(file);
    store.SetInt("Level", 7);
    runtime.Quit();
    EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 7);
}

TEST_F(PreferencesStoreTest, WithoutFramesSaveAndClosingWrite) {
    {
        PreferencesStore store(file);
        store.SetInt("Level", 1);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 1);
        store.SetInt("Level", 2);
    }
    EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 2);
}

TEST_F(PreferencesStoreTest, ChangesAfterAnEngineWentAwayStillReachTheNextEnginesFrame) {
    PreferencesStore store(file);
    {
        Engine::Runtime first;
        store.SetInt("Level", 1); // its end-of-frame write goes with the engine, unrun
    }
    Engine::Runtime second;
    store.SetInt("Money", 2);
    second.Step();
    PreferencesStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Level"), 1);
    EXPECT_EQ(reloaded.GetInt("Money"), 2);
}

TEST_F(PreferencesStoreTest, FailedWritesAreReportedOnceAndKeepTheValues) {
    WriteFile(folder.Path() / "plain", "a file, not a folder");
    PreferencesStore store(folder.Path() / "plain" / "prefs.json");
    Engine::LogCapture log;
    store.SetInt("Level", 4);
    EXPECT_FALSE(store.Save());
    store.SetInt("Level", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Error, "PlayerPrefs: could not save"), 1);
    EXPECT_EQ(store.GetInt("Level"), 5);
}

TEST_F(PreferencesStoreTest, NonFiniteFloatsAreRefused) {
    PreferencesStore store(file);
    store.SetFloat("Money", 3);
    Engine::LogCapture log;
    store.SetFloat("Money", std::nanf(""));
    store.SetFloat("Money", 1.0f / 0.0f);
    EXPECT_EQ(log.Count(LogType::Error, "refused to store a value that is not finite under \"Money\""), 2);
    EXPECT_FLOAT_EQ(store.GetFloat("Money"), 3);
}

struct Unreadable {
    const char* name;
    std::string bytes;
    const char* problem;
};

class UnreadableFiles : public PreferencesStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableFiles, AreSetAsideReportedOnceAndPlayGoesOnFromDefaults) {
    WriteFile(file, GetParam().bytes);
    Engine::LogCapture log;
    {
        PreferencesStore store(file);
        EXPECT_FALSE(store.HasKey("Level"));
        EXPECT_EQ(store.GetInt("Level", 0), 0);
        store.SetInt("Level", 1);
    }
    const std::string aside = file.string() + ".corrupt-1";
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Error)[0], "PlayerPrefs: " + file.string() + " could not be read (" +
                                                   GetParam().problem + "); it was kept as " + aside +
                                                   " and play goes on from defaults");
    EXPECT_EQ(ReadFile(aside), GetParam().bytes) << "the unreadable file is kept byte for byte";
    EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 1);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFiles,
                         ::testing::Values(Unreadable{"Garbage", std::string("\x00\xff\x13garbage", 10),
                                                      "not JSON: parse error at line 1, column 1: syntax "
                                                      "error while parsing value - unexpected end of input; "
                                                      "expected '[', '{', or a literal"},
                                           Unreadable{"Torn", R"({"Level":3,"Money":12.)",
                                                      "not JSON: parse error at line 1, column 23: syntax "
                                                      "error while parsing value - invalid number; expected "
                                                      "digit after '.'; last read: '12.'"},
                                           Unreadable{"Empty", "", "no JSON: the text is empty"},
                                           Unreadable{"NotAnObject", "[1,2]", "it is not a JSON object"},
                                           Unreadable{
                                               "WrongValue", R"({"Level":{"x":1}})",
                                               "the value of \"Level\" is not an int, a float or a string"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, EachUnreadableFileKeepsItsOwnPlaceAside) {
    WriteFile(file, "first");
    { PreferencesStore store(file); }
    WriteFile(file, "second");
    Engine::LogCapture log;
    { PreferencesStore store(file); }
    EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), "first");
    EXPECT_EQ(ReadFile(file.string() + ".corrupt-2"), "second");
    EXPECT_EQ(log.Count(LogType::Error, "kept as " + file.string() + ".corrupt-2"), 1);
}

// The child plays frames that each change the store in their Update, and is killed in the middle
// of its 25th frame; everything up to its 24th frame must be in the file.
TEST_F(PreferencesStoreTest, KilledProcessKeepsEveryCompletedFrame) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Engine::Runtime runtime;
        PreferencesStore store(file);
        int frame = 0;
        runtime.AddPhaseHook(Engine::FramePhase::Update, [&] {
            ++frame;
            store.SetInt("frame", frame);
            store.SetFloat("Money", static_cast<float>(frame) * 1.5f);
            store.SetString("note" + std::to_string(frame), "seen");
            if (frame == 25) ::raise(SIGKILL);
        });
        for (int i = 0; i < 100; ++i)
            runtime.Step();
        std::_Exit(1); // never reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Engine::LogCapture log;
    PreferencesStore reloaded(file);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(reloaded.GetInt("frame"), 24);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("Money"), 36.0f);
    for (int frame = 1; frame <= 24; ++frame)
        EXPECT_TRUE(reloaded.HasKey("note" + std::to_string(frame))) << frame;
    EXPECT_FALSE(reloaded.HasKey("note25"));
}

struct FolderCase {
    const char* flag;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class DataFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolders, FollowTheFlagThenTheDataHomeThenTheHomeFolder) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(Engine::DataFolder::Resolve(c.flag, c.xdgDataHome, c.home), fs::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, DataFolders,
    ::testing::Values(FolderCase{"/srv/saves/../play", "/xdg", "/home/ann", "/srv/play"},
                      FolderCase{"", "/xdg/data", "/home/ann", "/xdg/data/tankmerge"},
                      FolderCase{"", "relative/data", "/home/ann", "/home/ann/.local/share/tankmerge"},
                      FolderCase{"", nullptr, "/home/ann", "/home/ann/.local/share/tankmerge"},
                      FolderCase{"", "", "/home/ann/", "/home/ann/.local/share/tankmerge"}));

TEST(DataFolder, RelativeFlagIsMadeAbsolute) {
    EXPECT_EQ(Engine::DataFolder::Resolve("saves", nullptr, "/home/ann"),
              (fs::current_path() / "saves").lexically_normal());
}

TEST(PlayerPrefs, OpensInTheDataFolderAndCloses) {
    TempFolder folder;
    const fs::path data = folder.Path() / "share" / "tankmerge";
    EXPECT_THROW(Engine::PlayerPrefs::GetInt("Level"), Engine::InvalidOperationException);
    Engine::PlayerPrefs::Open(data);
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    Engine::PlayerPrefs::SetInt("Level", 2);
    Engine::PlayerPrefs::SetString("gridData", "{}");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Level"), 2);
    Engine::PlayerPrefs::Close();
    EXPECT_FALSE(Engine::PlayerPrefs::IsOpen());
    EXPECT_EQ(PreferencesStore(data / Engine::PlayerPrefs::FileName).GetString("gridData"), "{}");
    EXPECT_THROW(Engine::PlayerPrefs::SetInt("Level", 3), Engine::InvalidOperationException);
}

} // namespace
