/*
 * Exercises a key-value store that keeps its entries in a JSON file, together with the folder
 * lookup and the static front end built on it. The fixture gives a test its own temporary folder,
 * and the usual course is to prepare the file, open a store, change it, let it close, and then
 * check the file, the folder and the captured log. Changes travel from a set, through a hand-over
 * at the end of a frame, to a writer that runs beside the frames; Save, Quit and closing push them
 * out sooner. Tests that involve locking or a sudden death run the store in a child process, which
 * hands its findings back as a string.
 */
#include "TestFiles.h"

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/PreferencesStore.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <thread>

using Engine::LogType;
using Engine::PreferencesStore;
using TestFiles::ReadFile;
using TestFiles::TempFolder;
using TestFiles::WriteFile;
namespace fs = std::filesystem;

namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    // The file's entries as JSON, read without opening a store (which would take the folder's lock).
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadFile(file)); }
    // Sorted because directory_iterator gives entries in no particular order, while the tests
    // compare against a fixed list.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay above `file`: members are initialised in declaration order, and the initialiser of
    // `file` calls folder.Path().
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
    // The int 3 is not converted to 3.0f; a get has to match the type that was set, or the
    // caller's default comes back.
    EXPECT_EQ(store.GetFloat("Level", -1), -1) << "a get of another type gives the default";
    EXPECT_EQ(store.GetString("Money", "none"), "none");
    EXPECT_EQ(store.GetInt("Missing", 9), 9);
    // Replaces the int as well as its type, so GetInt now finds nothing of its own type under the
    // key and returns -1.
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
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would not be an int expression.
        store.SetInt("Level", -2147483647 - 1);
        store.SetInt("Top", 2147483647);
        // 0.1f has no exact binary value, so the EXPECT_EQ after reloading passes only if enough
        // digits were written to give back the same float.
        store.SetFloat("Money", 0.1f);
        store.SetFloat("Round", 10.0f);
        store.SetFloat("Huge", 3.4e38f);
        // Rounds to the smallest positive subnormal float, about 1.4e-45; a conversion that
        // flushed subnormals would give back 0.
        store.SetFloat("Tiny", 1e-45f);
        // Mixes characters that JSON must escape (quote, backslash and control characters) with
        // multi-byte UTF-8 sequences.
        store.SetString("text", "quote \" back \\ tab \t line \n bell \x07 and \xc3\xa9 \xf0\x9f\x9a\x80");
    }
    // Both searches must land on the same offset, which proves the value was written as 10.0. Had
    // it been written as 10, the first search would give npos while the second still found the
    // key, and a reload would see an int.
    EXPECT_EQ(ReadFile(file).find("\"Round\":10.0,"), ReadFile(file).find("\"Round\"")) << ReadFile(file);
    PreferencesStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Level"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetInt("Top"), 2147483647);
    EXPECT_EQ(reloaded.GetFloat("Money"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("Round", -1), 10.0f) << "a whole float stays a float";
    EXPECT_EQ(reloaded.GetFloat("Huge"), 3.4e38f);
    EXPECT_EQ(reloaded.GetFloat("Tiny"), 1e-45f);
    EXPECT_EQ(reloaded.GetString("text"),
              "quote \" back \\ tab \t line \n bell \x07 and \xc3\xa9 \xf0\x9f\x9a\x80");
}

TEST_F(PreferencesStoreTest, AFrameHandsItsChangesToTheWriterAtItsEnd) {
    Engine::Runtime runtime;
    PreferencesStore store(file);
    PreferencesStore::FlushReport beforeTheEnd;
    runtime.Schedule(Engine::FramePhase::Update, [&] {
        store.SetFloat("Money", 12.5f);
        store.SetFloat("Money", 13.5f);
    });
    // LateUpdate comes after Update but before the end of the frame, so this snapshot catches the
    // changes counted and not yet handed over.
    runtime.Schedule(Engine::FramePhase::LateUpdate, [&] { beforeTheEnd = store.Flushed(); });
    runtime.Step();
    // Two sets of the same key count as two changes, although only the last value, 13.5, ends up
    // in the file.
    EXPECT_EQ(beforeTheEnd.changes, 2u);
    EXPECT_EQ(beforeTheEnd.handedOver, 0u);
    // Read before Save is called, so the hand-over can only have come from the frame itself.
    EXPECT_EQ(store.Flushed().handedOver, 2u);
    // The write runs beside the frames, so onDisk can be relied on only after Save has returned.
    EXPECT_TRUE(store.Save());
    const PreferencesStore::FlushReport after = store.Flushed();
    EXPECT_EQ(after.onDisk, 2u);
    EXPECT_EQ(after.writes, 1u) << "the frame's write was the only one: Save found nothing left to do";
    // 13.5 is exact in binary, so comparing the parsed double with == is sound here.
    EXPECT_EQ(Stored()["Money"], 13.5);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"}) << "no temporary file is left";
}

TEST_F(PreferencesStoreTest, QuitWritesWhatTheFrameHasNotYet) {
    Engine::Runtime runtime;
    PreferencesStore store(file);
    store.SetInt("Level", 7);
    // No frame has run, so the hand-over due at a frame's end has not happened. The store is still
    // open at the checks below, which means Quit itself must have finished the write before
    // returning.
    runtime.Quit();
    EXPECT_EQ(store.Flushed().onDisk, 1u);
    EXPECT_EQ(Stored()["Level"], 7);
}

TEST_F(PreferencesStoreTest, WithoutFramesSaveAndClosingWrite) {
    {
        PreferencesStore store(file);
        store.SetInt("Level", 1);
        // Without a running engine a set stays in memory, and opening the store does not create
        // the file either.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Stored()["Level"], 1);
        // Deliberately left without a Save: the reload after this scope sees 2 only if closing the
        // store wrote it.
        store.SetInt("Level", 2);
    }
    EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 2);
}

TEST_F(PreferencesStoreTest, ChangesAfterAnEngineWentAwayStillReachTheNextEnginesFrame) {
    PreferencesStore store(file);
    {
        Engine::Runtime first;
        store.SetInt("Level", 1); // its end-of-frame hand-over goes with the engine, unrun
    }
    Engine::Runtime second;
    // This set has to arrange a hand-over with the second engine. If the store still counted on
    // the one lost with the first engine, nothing would be handed over in the step below; the
    // expected 2 covers the stranded Level and the new Money.
    store.SetInt("Money", 2);
    second.Step();
    EXPECT_EQ(store.Flushed().handedOver, 2u);
    store.Save();
    EXPECT_EQ(Stored(), nlohmann::json({{"Level", 1}, {"Money", 2}}));
}

TEST_F(PreferencesStoreTest, FailedWritesAreReportedOnceAndKeepTheValues) {
    // A regular file in the place of the parent folder makes the path unusable for every user,
    // root included, which permission bits would not do.
    WriteFile(folder.Path() / "plain", "a file, not a folder");
    PreferencesStore store(folder.Path() / "plain" / "prefs.json");
    Engine::LogCapture log;
    store.SetInt("Level", 4);
    EXPECT_FALSE(store.Save());
    store.SetInt("Level", 5);
    EXPECT_FALSE(store.Save());
    // Two saves failed, yet one error is expected: a repeated failure is not logged again, while
    // each Save still returns false.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Error, "PlayerPrefs: could not save"), 1);
    EXPECT_EQ(store.GetInt("Level"), 5);
}

TEST_F(PreferencesStoreTest, AWriteThatFailsInAFrameIsReportedAtALaterFramesEnd) {
    WriteFile(folder.Path() / "plain", "a file, not a folder");
    Engine::Runtime runtime;
    PreferencesStore store(folder.Path() / "plain" / "prefs.json");
    Engine::LogCapture log;
    store.SetInt("Level", 4);
    runtime.Step();
    // The second Step must not run before the write has failed, or that frame could end with no
    // failure to report yet.
    while (store.Flushed().failures == 0)
        std::this_thread::yield(); // the write runs beside the frames
    runtime.Step();                // and its failure is told on the main thread
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Error, "PlayerPrefs: could not save"), 1);
}

TEST_F(PreferencesStoreTest, NonFiniteFloatsAreRefused) {
    PreferencesStore store(file);
    // A finite value goes in first so that the last check can show a refused set leaves the
    // earlier value in place.
    store.SetFloat("Money", 3);
    Engine::LogCapture log;
    store.SetFloat("Money", std::nanf(""));
    store.SetFloat("Money", 1.0f / 0.0f);
    // Each refusal logs its own error, unlike failed saves, which are reported once.
    EXPECT_EQ(log.Count(LogType::Error, "refused to store a value that is not finite under \"Money\""), 2);
    EXPECT_FLOAT_EQ(store.GetFloat("Money"), 3);
}

// Uses WithParamInterface rather than TestWithParam because the fixture already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class InvalidText : public PreferencesStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InvalidText, IsRefusedAtTheSetWithOneErrorAndEverythingElseIsStillSaved) {
    Engine::LogCapture log;
    {
        PreferencesStore store(file);
        store.SetString("name", "Ann");
        store.SetString("name", GetParam());
        // The same invalid text is now tried as a key. Its error cannot name the key, so the
        // message differs from the one for a value.
        store.SetInt(GetParam(), 1);
        EXPECT_EQ(store.GetString("name"), "Ann");
        EXPECT_EQ(log.Count(LogType::Error), 2);
        EXPECT_EQ(log.Count(LogType::Error, "refused to store text that is not valid UTF-8 under \"name\""),
                  1);
        EXPECT_EQ(log.Count(LogType::Error, "refused a key that is not valid UTF-8"), 1);
        store.SetInt("Level", 3);
        EXPECT_TRUE(store.Save());
        // Left for the destructor to write. Destructors are noexcept by default, so an exception
        // thrown while encoding the entries would end the test process.
        store.SetInt("Level", 4);
    } // closing writes the last change, and does not throw
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_EQ(Stored(), nlohmann::json({{"Level", 4}, {"name", "Ann"}}));
}

// The values break different rules of UTF-8: a byte that never occurs in it, a sequence cut short
// by the end of the text, overlong forms, a surrogate, a code point above U+10FFFF, and a
// continuation byte with no lead byte.
INSTANTIATE_TEST_SUITE_P(Utf8, InvalidText,
                         ::testing::Values("\xff", "caf\xc3", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                                           "\xf4\x90\x80\x80", "ok \x80 then"));

// `bytes` is a std::string because some contents hold NUL bytes, at which a plain C string would
// end. `problem` is the exact text expected between the parentheses of the logged error.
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
        // After the bad file was moved away, closing must write a fresh file under the original
        // name; the reopening further down reads this 1 from it.
        store.SetInt("Level", 1);
    }
    const std::string aside = file.string() + ".corrupt-1";
    // An ASSERT, because the next check indexes the first message and must not run on an empty
    // list.
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Error)[0], "PlayerPrefs: " + file.string() + " could not be read (" +
                                                   GetParam().problem + "); it was kept as " + aside +
                                                   " and play goes on from defaults");
    EXPECT_EQ(ReadFile(aside), GetParam().bytes) << "the unreadable file is kept byte for byte";
    EXPECT_EQ(PreferencesStore(file).GetInt("Level"), 1);
    // Still one error after the reopening above, so the replacement file was readable and the old
    // problem was not reported again.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
}

// Explicit lengths keep the embedded NULs: in the 16-byte case the object fills columns 1 to 11,
// so the NUL is at column 12. 1e400 is too large even for a double, so the parser rejects the
// whole file, whereas an oversized number that fits a double costs only its own entry. In the deep
// case the object is level 1 and its prefix takes 5 columns; 255 brackets reach level 256 at
// column 260, and the next one, at column 261, goes over the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFiles,
    ::testing::Values(
        Unreadable{"Garbage", std::string("\x00\xff\x13garbage", 10),
                   "not JSON: a NUL byte at line 1, column 1"},
        Unreadable{"Torn", R"({"Level":3,"Money":12.)",
                   "not JSON: parse error at line 1, column 23: syntax error while parsing value - invalid "
                   "number; expected digit after '.'; last read: '12.'"},
        Unreadable{"Empty", "", "no JSON: the text is empty"},
        Unreadable{"NotAnObject", "[1,2]", "it is not a JSON object"},
        Unreadable{"Scalar", "3", "it is not a JSON object"},
        Unreadable{
            "TrailingGarbage", R"({"Level":3} {"Level":4})",
            "not JSON: parse error at line 1, column 13: syntax error while parsing value - unexpected "
            "'{'; expected end of input"},
        Unreadable{"GarbageAfterANul", std::string("{\"Level\":3}\0junk", 16),
                   "not JSON: a NUL byte at line 1, column 12"},
        Unreadable{"BeyondDouble", R"({"Money":1e400})", "not JSON: number overflow parsing '1e400'"},
        Unreadable{"Deep", "{\"a\":" + std::string(10000, '[') + std::string(10000, ']') + "}",
                   "not JSON: nested deeper than 256 levels at line 1, column 261"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadEntry {
    const char* name;
    const char* text;
    const char* problem;
};

class BadEntries : public PreferencesStoreTest, public ::testing::WithParamInterface<BadEntry> {};

// Here the file parses as an object and only the value under "Bad" is unusable, so the
// neighbouring entries survive, unlike a file that is unreadable as a whole.
TEST_P(BadEntries, FallBackAloneAndTheFileAsItWasIsCopiedAside) {
    WriteFile(file, GetParam().text);
    Engine::LogCapture log;
    {
        PreferencesStore store(file);
        EXPECT_EQ(store.GetInt("Level"), 3) << "the good entries are kept";
        EXPECT_EQ(store.GetString("name"), "Ann");
        // The bad entry counts as absent, not as present with a default value.
        EXPECT_FALSE(store.HasKey("Bad"));
        EXPECT_EQ(store.GetFloat("Bad", -1), -1);
        EXPECT_EQ(store.GetInt("Bad", -1), -1);
        store.SetInt("Level", 4);
    }
    const std::string aside = file.string() + ".corrupt-1";
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Error)[0], "PlayerPrefs: " + file.string() +
                                                   ": \"Bad\": " + GetParam().problem +
                                                   "; it falls back to the default and the other entries are "
                                                   "kept; the file as it was is kept as " +
                                                   aside);
    EXPECT_EQ(ReadFile(aside), GetParam().text);
    // The rewritten file no longer has "Bad"; its old value lives on only in the copy set aside.
    EXPECT_EQ(Stored(), nlohmann::json({{"Level", 4}, {"name", "Ann"}}));
}

// The numbers fit what the JSON parser holds but not what the store keeps. 1e300 is a valid double
// above the float maximum of about 3.4e38. Narrowed unchecked to 32 bits, 18446744073709551610
// would become -6 and -2147483649 would become 2147483647. In the duplicate case the later null
// wins over the earlier, valid 1, so the entry is bad.
INSTANTIATE_TEST_SUITE_P(
    Values, BadEntries,
    ::testing::Values(BadEntry{"FloatBeyondFloat", R"({"Level":3,"Bad":1e300,"name":"Ann"})",
                               "1e300 is outside the range of a float"},
                      BadEntry{"NegativeFloatBeyondFloat", R"({"Level":3,"Bad":-3.5e38,"name":"Ann"})",
                               "-3.5e38 is outside the range of a float"},
                      BadEntry{"UnsignedBeyondInt", R"({"Level":3,"Bad":18446744073709551610,"name":"Ann"})",
                               "18446744073709551610 is outside the range of a 32-bit int"},
                      BadEntry{"IntBeyondInt", R"({"Level":3,"Bad":-2147483649,"name":"Ann"})",
                               "-2147483649 is outside the range of a 32-bit int"},
                      BadEntry{"Object", R"({"Level":3,"Bad":{"x":[1,{"y":2}]},"name":"Ann"})",
                               "an object is not an int, a float or a string"},
                      BadEntry{"Array", R"({"Level":3,"Bad":[1],"name":"Ann"})",
                               "an array is not an int, a float or a string"},
                      BadEntry{"Boolean", R"({"Level":3,"Bad":true,"name":"Ann"})",
                               "true is not an int, a float or a string"},
                      BadEntry{"Null", R"({"Level":3,"Bad":null,"name":"Ann"})",
                               "null is not an int, a float or a string"},
                      BadEntry{"LaterDuplicate", R"({"Level":3,"Bad":1,"name":"Ann","Bad":null})",
                               "null is not an int, a float or a string"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, EachUnreadableFileKeepsItsOwnPlaceAside) {
    WriteFile(file, "first");
    { PreferencesStore store(file); }
    // The name ending in .corrupt-1 is taken by now, so the second file has to go to the next
    // number instead of overwriting the first.
    WriteFile(file, "second");
    Engine::LogCapture log;
    { PreferencesStore store(file); }
    EXPECT_EQ(ReadFile(file.string() + ".corrupt-1"), "first");
    EXPECT_EQ(ReadFile(file.string() + ".corrupt-2"), "second");
    EXPECT_EQ(log.Count(LogType::Error, "kept as " + file.string() + ".corrupt-2"), 1);
}

// `make` puts the odd object at the given path. It is a plain function pointer, so the lambdas in
// the table cannot capture anything.
struct NotAFile {
    const char* name;
    void (*make)(const fs::path& at);
    const char* problem;
};

class NotRegularFiles : public PreferencesStoreTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotRegularFiles, AreSetAsideWithTheReasonAndSavingGoesOn) {
    GetParam().make(file);
    Engine::LogCapture log;
    {
        // Opening a FIFO for reading normally waits until some process opens it for writing, and
        // no one does so here.
        PreferencesStore store(file); // a FIFO must not block here
        EXPECT_FALSE(store.HasKey("Level"));
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
    }
    const std::string aside = file.string() + ".corrupt-1";
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_EQ(log.Messages(LogType::Error)[0], "PlayerPrefs: " + file.string() + " could not be read (" +
                                                   GetParam().problem + "); it was kept as " + aside +
                                                   " and play goes on from defaults");
    // symlink_status looks at the link itself. The looping link points to the bare file name, so
    // once moved it leads to the newly saved prefs.json; fs::status would follow it, report a
    // regular file and fail this check.
    EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::regular);
    EXPECT_NE(fs::symlink_status(aside).type(), fs::file_type::not_found);
    EXPECT_EQ(Stored()["Level"], 1);
}

// The folder case has a subfolder inside, so it is not empty and a plain remove could not clear it
// out of the way.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotRegularFiles,
    ::testing::Values(NotAFile{"Folder", [](const fs::path& at) { fs::create_directories(at / "inside"); },
                               "it is a folder, not a regular file"},
                      NotAFile{"Fifo", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); },
                               "it is a FIFO, not a regular file"},
                      NotAFile{"SymlinkLoop",
                               [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
                               "it cannot be opened: Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, AFileThePlayerMayNotReadIsLeftUntouchedAndNotSavedOver) {
    WriteFile(file, R"({"Level":9})");
    // The folder is opened to everyone so that the file's own mode is the only obstacle; the store
    // could have renamed or replaced the file, and the test shows that it does not.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
    // Root bypasses permission bits, so under root the file would simply be readable; hence the
    // run as an ordinary user.
    const std::string seen = TestFiles::AsOrdinaryUser([&] {
        Engine::LogCapture log;
        PreferencesStore store(file);
        store.SetInt("Level", 1);
        std::string out = store.Save() ? "saved;" : "not saved;";
        for (const std::string& message : log.Messages(LogType::Error))
            out += message + ";";
        return out;
    });
    EXPECT_EQ(seen,
              "not saved;PlayerPrefs: " + file.string() +
                  " could not be read (it cannot be opened: Permission denied); it is left untouched, play "
                  "goes on from defaults and nothing is saved;");
    // Gives read permission back so that the contents can be compared.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(ReadFile(file), R"({"Level":9})");
    // Neither a copy set aside nor a temporary file was made.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesStoreTest, ASecondCopyOnTheSameFolderIsToldItIsInUseAndNeverWrites) {
    WriteFile(file, R"({"Level":2})");
    // Runs in a child process, where a failed expectation would not reach this process's test
    // result, so it returns what it saw as text for the parent to compare.
    auto secondCopy = [&] {
        Engine::LogCapture log;
        PreferencesStore store(file);
        std::string out = "Level " + std::to_string(store.GetInt("Level")) + ";";
        store.SetInt("Level", 99);
        out += store.Save() ? "saved;" : "not saved;";
        out += store.Flushed().saving ? "saving;" : "without saving;";
        for (const std::string& message : log.Messages(LogType::Error))
            out += message + ";";
        return out;
    };
    {
        PreferencesStore first(file);
        first.SetInt("Level", 3);
        // Saved before the child starts, so the child reads 3 rather than the original 2: being
        // refused the lock stops it from writing, not from reading.
        EXPECT_TRUE(first.Save());
        EXPECT_EQ(TestFiles::InChild(secondCopy),
                  "Level 3;not saved;without saving;PlayerPrefs: the data folder of " + file.string() +
                      " is in use by another copy of the game; this copy runs without saving;");
        first.SetInt("Level", 4);
    }
    // The whole object is compared: the child's 99 never reached the file, and the first copy
    // could still write its own 4.
    EXPECT_EQ(Stored(), nlohmann::json({{"Level", 4}}));
    EXPECT_EQ(TestFiles::InChild(secondCopy), "Level 4;saved;saving;")
        << "the folder is free once the first closed";
    EXPECT_EQ(Stored(), nlohmann::json({{"Level", 99}}));
}

TEST_F(PreferencesStoreTest, StaleTemporaryFilesNeitherBlockSavingNorStay) {
    // A dangling link under the fixed name .tmp. A writer that opened that name would follow the
    // link into a folder that does not exist and fail.
    fs::create_symlink(folder.Path() / "nowhere" / "file", file.string() + ".tmp");
    // This leftover, with six characters after the dash, is expected to be gone afterwards, while
    // the seven-character .tmp-notours and the plain .tmp link must remain.
    WriteFile(file.string() + ".tmp-a1B2c3", "left by a writer that was killed");
    WriteFile(file.string() + ".tmp-notours", "not a temporary of the store");
    {
        PreferencesStore store(file);
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(Stored()["Level"], 1);
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"prefs.json", "prefs.json.tmp", "prefs.json.tmp-notours"}));
}

// Each child plays frames that each change the store in their Update, saves at frame 10 and is
// killed inside frame `killAt`, after writing what it knew to be on disk. The file must hold one
// whole frame's state: none of the frames after it, all of the frames before it, at least the
// saved frame and at least what the child knew to be on disk.
TEST_F(PreferencesStoreTest, AKilledProcessLosesAtMostWhatWasNotYetOnDisk) {
    // Runs with killAt 11, 14 and so on up to 38; the first dies in the frame right after the
    // saved one.
    for (int killAt = 11; killAt <= 40; killAt += 3) {
        // Removes the previous round's result, which could otherwise satisfy the checks of this
        // round.
        fs::remove(file);
        const std::string said = TestFiles::InChild([&] {
            Engine::Runtime runtime;
            PreferencesStore store(file);
            int frame = 0;
            runtime.AddPhaseHook(Engine::FramePhase::Update, [&] {
                ++frame;
                // Each frame makes exactly three changes, here and in the next two sets, so frame
                // f ends at change 3 * f. The check against knownOnDisk relies on this; adding a
                // set means changing that factor.
                store.SetInt("frame", frame);
                store.SetFloat("Money", static_cast<float>(frame) * 1.5f);
                // A new key each frame, 40 characters longer than the last, makes a missing or
                // mixed-up frame visible after the reload.
                store.SetString("note" + std::to_string(frame),
                                std::string(static_cast<std::size_t>(frame) * 40, 'n'));
                if (frame == 10) store.Save();
                if (frame < killAt) return;
                // The sets of this frame are already made, but the frame never ends, so its number
                // must not turn up in the file.
                const std::string onDisk = std::to_string(store.Flushed().onDisk);
                // A killed process cannot return its string, so the count is passed through a side
                // file.
                TestFiles::WriteFile(file.string() + ".said", onDisk);
                ::raise(SIGKILL);
            });
            for (int i = 0; i < 100; ++i)
                runtime.Step();
            return std::string("not killed");
        });
        ASSERT_EQ(said, "signal 9") << killAt;
        const std::uint64_t knownOnDisk = std::stoull(ReadFile(file.string() + ".said"));
        fs::remove(file.string() + ".said");
        Engine::LogCapture log;
        // Opening without an error also shows that the killed child's hold on the folder did not
        // outlive it.
        PreferencesStore reloaded(file);
        EXPECT_EQ(log.Count(LogType::Error), 0) << killAt;
        const int frame = reloaded.GetInt("frame");
        EXPECT_GE(frame, 10) << killAt;
        EXPECT_LT(frame, killAt) << killAt;
        // If the child knew of 36 changes on disk, they cover frames 1 to 12, so the file must
        // hold frame 12 or later: 12 * 3 = 36.
        EXPECT_GE(static_cast<std::uint64_t>(frame) * 3, knownOnDisk) << killAt;
        EXPECT_FLOAT_EQ(reloaded.GetFloat("Money"), static_cast<float>(frame) * 1.5f) << killAt;
        for (int earlier = 1; earlier <= frame; ++earlier)
            EXPECT_EQ(reloaded.GetString("note" + std::to_string(earlier)).size(),
                      static_cast<std::size_t>(earlier) * 40)
                << killAt;
        EXPECT_FALSE(reloaded.HasKey("note" + std::to_string(frame + 1))) << killAt;
    }
}

// An empty flag means none was given. xdgDataHome may be null, as getenv returns for an unset
// variable.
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

// A flag wins, is normalised and is used as it is, with no subfolder added. A data home counts
// only when it is absolute: relative, null and empty ones all fall through to the home folder, and
// a trailing slash there makes no difference.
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
    // Two levels below the temporary folder, so Open has to create the parent as well.
    const fs::path data = folder.Path() / "share" / "tankmerge";
    EXPECT_THROW(Engine::PlayerPrefs::GetInt("Level"), Engine::InvalidOperationException);
    Engine::PlayerPrefs::Open(data);
    // Masking with perms::all drops the set-user-ID, set-group-ID and sticky bits; what remains
    // must be 0700, closed to group and others.
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
    Engine::PlayerPrefs::SetInt("Level", 2);
    Engine::PlayerPrefs::SetString("gridData", "{}");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Level"), 2);
    // No Save comes before this, so the value read back below was written by Close, which must
    // also free the folder for the store opened there.
    Engine::PlayerPrefs::Close();
    EXPECT_FALSE(Engine::PlayerPrefs::IsOpen());
    EXPECT_EQ(PreferencesStore(data / Engine::PlayerPrefs::FileName).GetString("gridData"), "{}");
    EXPECT_THROW(Engine::PlayerPrefs::SetInt("Level", 3), Engine::InvalidOperationException);
}

} // namespace
