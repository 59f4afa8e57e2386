#pragma once
// The engine log. Levels follow the engine's numbering. The output switch silences printing and
// the message event alike (as the game expects when it turns the log off); capture sinks, used by
// tests, see every message regardless.
#include "engine/core/Format.h"

#include <functional>
#include <source_location>
#include <string>
#include <vector>

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

namespace Debug {
void Log(const std::string& message);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogAssertion(const std::string& message);
void LogException(const std::exception& e);
void Write(LogType type, const std::string& message, const std::string& stackTrace = "");

// "{0}"-style positional formatting of the message.
template <class... Args> void LogFormat(std::string_view fmt, Args&&... args) {
    Log(Format(fmt, std::forward<Args>(args)...));
}
template <class... Args> void LogWarningFormat(std::string_view fmt, Args&&... args) {
    LogWarning(Format(fmt, std::forward<Args>(args)...));
}
template <class... Args> void LogErrorFormat(std::string_view fmt, Args&&... args) {
    LogError(Format(fmt, std::forward<Args>(args)...));
}

// The engine's output switch (on at start).
bool LogEnabled();
void LogEnabled(bool enabled);

// The log-message event: (condition, stack text, type), raised while the log is enabled.
using MessageHandler = std::function<void(const std::string&, const std::string&, LogType)>;
int AddMessageHandler(MessageHandler handler);
void RemoveMessageHandler(int id);

// The current call stack as text, one demangled function a line, innermost first, without the
// log's own frames; where the platform cannot walk the stack, "at <function> (<file>:<line>)" of
// the calling code. Errors, assertions and exceptions carry it in their records (plain lines and
// warnings do not, so that they stay cheap).
std::string StackTrace(const std::source_location& where = std::source_location::current());

// The call stack taken now but named only when its text is asked for: taking it costs a walk of the
// return addresses, naming them a search of every library's symbols. For records that are rarely
// reported, such as a wait that may time out.
class CallStack {
public:
    static CallStack Capture(const std::source_location& where = std::source_location::current());
    // What StackTrace() would have given where the stack was taken.
    std::string Text() const;

private:
    std::vector<void*> _frames;
    std::source_location _where;
};
} // namespace Debug

// Records every message while alive, enabled or not; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(LogType type) const;
    // Count of messages of the type that contain the text.
    int Count(LogType type, const std::string& contains = "") const;
    bool Contains(const std::string& text) const;
    void Clear() { _entries.clear(); }

private:
    friend void Debug::Write(LogType, const std::string&, const std::string&);
    std::vector<LogEntry> _entries;
};

} // namespace Engine
