/*
 * Checks a logger that listens to the engine's messages and keeps the newest ones that pass its
 * filter. A message goes from Engine::Debug through the engine's event and the filter into the
 * stored list. That list is static and outlives the logger object, so the fixture initialises and
 * clears it before each test. The logger's own wrappers, such as LogError, stand apart from this
 * path and store nothing.
 */
#include "FrameworkFixture.h"

#include "framework/studio/QuarvinLog.h"

#include <string>

namespace {

using Engine::LogType;
using Quarvin::Utils::QuarvinLog;

class StudioLog : public TestSupport::FrameworkTest {
protected:
    void SetUp() override {
        QuarvinLog::Init();
        QuarvinLog::Clear();
        // Saved before the switch is turned back on below, as this is the only moment at which the
        // effect of Init on it can still be seen.
        engineLogAfterInit = Engine::Debug::LogEnabled();
        // The engine's switch silences its message event too: the tests raise messages with it on.
        Engine::Debug::LogEnabled(true);
    }
    // Copies just the message texts in stored order, so tests can compare plain strings.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        for (const auto& record : *QuarvinLog::CurrentMessages())
            out.push_back(record->Condition);
        return out;
    }
    bool engineLogAfterInit = true;
};

TEST_F(StudioLog, InitMakesOnePersistentLoggerAndSwitchesTheEngineLogOff) {
    EXPECT_FALSE(engineLogAfterInit);
    std::vector<QuarvinLog*> loggers = Engine::GameObject::FindObjectsOfType<QuarvinLog>();
    ASSERT_EQ(loggers.size(), 1u);
    EXPECT_EQ(loggers[0]->gameObject().Name(), "QuarvinLog [Created in runtime]");
    EXPECT_EQ(loggers[0]->gameObject().scene(), &runtime.DontDestroyOnLoadScene());
    EXPECT_TRUE(QuarvinLog::HandlingEnabled());
    EXPECT_FALSE(QuarvinLog::GUIEnabled());
    EXPECT_EQ(QuarvinLog::LogFilter(), LogType::Error);
}

// Severity falls from Error through Assert and Warning to Log, so a Warning filter keeps an Assert
// while an Error filter drops it. Exceptions stand outside this order and pass both filters.
struct FilterCase {
    LogType filter, type;
    bool stored;
};
class StudioLogFilter : public StudioLog, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(StudioLogFilter, KeepsWhatIsAtLeastAsSevereAsTheFilterAndEveryException) {
    QuarvinLog::SetLogFilter(GetParam().filter);
    Engine::Debug::Write(GetParam().type, "message");
    // The count can be 1 or 0 only because SetUp has emptied the list.
    EXPECT_EQ(QuarvinLog::CurrentMessages()->Count(), GetParam().stored ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(Levels, StudioLogFilter,
                         ::testing::Values(FilterCase{LogType::Error, LogType::Error, true},
                                           FilterCase{LogType::Error, LogType::Assert, false},
                                           FilterCase{LogType::Error, LogType::Warning, false},
                                           FilterCase{LogType::Error, LogType::Log, false},
                                           FilterCase{LogType::Error, LogType::Exception, true},
                                           FilterCase{LogType::Warning, LogType::Error, true},
                                           FilterCase{LogType::Warning, LogType::Assert, true},
                                           FilterCase{LogType::Warning, LogType::Warning, true},
                                           FilterCase{LogType::Warning, LogType::Log, false},
                                           FilterCase{LogType::Warning, LogType::Exception, true}));

TEST_F(StudioLog, KeepsTheNewestHundredNewestFirst) {
    // This is one message more than the list holds: e0 drops out, e100 stands at the front and e1
    // at the back.
    for (int i = 0; i < 101; ++i)
        Engine::Debug::LogError("e" + std::to_string(i));
    std::vector<std::string> stored = Stored();
    ASSERT_EQ(stored.size(), 100u);
    EXPECT_EQ(stored.front(), "e100");
    EXPECT_EQ(stored.back(), "e1");
}

TEST_F(StudioLog, EnablingTwiceAttachesOnceAndDestructionDetaches) {
    // Init has already enabled handling, so these calls are repeats. If each attached another
    // listener, the single error would be stored several times.
    QuarvinLog::SetHandlingEnabled(true);
    QuarvinLog::SetHandlingEnabled(true);
    Engine::Debug::LogError("once");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"once"}));
    // Destroying the logger has to detach its listener, so the next error is not stored, while the
    // messages kept before it remain readable.
    Engine::Object::DestroyImmediate(Engine::GameObject::Find("QuarvinLog [Created in runtime]"));
    EXPECT_FALSE(QuarvinLog::HandlingEnabled());
    Engine::Debug::LogError("after");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"once"}));
}

struct RecordCase {
    LogType type;
    const char* text;
    const char* colored;
};
// Formatting a record needs no runtime and no logger, so the plain gtest base is enough.
class StudioLogRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(StudioLogRecord, FormatsWithItsLevelAndColour) {
    QuarvinLog::Message record(GetParam().type, "msg", "");
    EXPECT_EQ(record.ToString(), GetParam().text);
    // The coloured form is the plain text inside one colour tag. Errors and exceptions share red,
    // and asserts and ordinary messages share gray.
    EXPECT_EQ(record.ToColoredString(), GetParam().colored);
}
INSTANTIATE_TEST_SUITE_P(
    Levels, StudioLogRecord,
    ::testing::Values(
        RecordCase{LogType::Error, "[Error] msg : ", "<color=red>[Error] msg : </color>"},
        RecordCase{LogType::Assert, "[Assert] msg : ", "<color=gray>[Assert] msg : </color>"},
        RecordCase{LogType::Warning, "[Warning] msg : ", "<color=yellow>[Warning] msg : </color>"},
        RecordCase{LogType::Log, "[Log] msg : ", "<color=gray>[Log] msg : </color>"},
        RecordCase{LogType::Exception, "[Exception] msg : ", "<color=red>[Exception] msg : </color>"}));

TEST_F(StudioLog, TheWrappersAreSilentAndTakeNullTexts) {
    // Drops whatever the set-up logged, so the check at the end sees only what the wrappers write.
    log.Clear();
    const char* nothing = nullptr;
    // A null character pointer and a bare nullptr have different types and can select different
    // overloads, so both are tried.
    QuarvinLog::LogError(nothing);
    QuarvinLog::LogError(nullptr);
    QuarvinLog::Log(nothing, nullptr);
    QuarvinLog::LogWarning(std::string("warned"));
    QuarvinLog::Log(3.5f);
    // Null is tried as the format itself and, in the next call's neighbour, as one of the
    // arguments; neither may throw.
    QuarvinLog::LogErrorFormat(nothing, 1, "two");
    QuarvinLog::LogFormat("{0} and {1}", 1, nothing);
    QuarvinLog::LogException(std::runtime_error("thrown"));
    EXPECT_TRUE(log.Entries().empty());
    // The engine log is switched on here, so an empty list shows that the wrappers do not pass
    // through it.
    EXPECT_EQ(QuarvinLog::CurrentMessages()->Count(), 0);
}

} // namespace
