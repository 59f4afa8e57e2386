/*
 * Sends log messages to captures, a standard stream and handlers. The message functions all end in
 * Write, which adds a stack trace for the severe types, records into live LogCapture objects,
 * then, if output is on, prints and calls the handlers. One LogState, reached through State(),
 * holds the switch and both lists. CallStack::Capture takes a stack as bare addresses, and Text
 * turns them into names later.
 */
#include "engine/core/Log.h"

#include "engine/core/Exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Engine {
namespace {
struct LogState {
    bool enabled = true;
    std::vector<std::pair<int, Debug::MessageHandler>> handlers;
    int nextHandler = 1;
    std::vector<LogCapture*> captures;
};
LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}
const char* Label(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

// The function of one line of backtrace_symbols ("module(mangled+0x1f) [0x...]"), demangled; the
// line itself when it names no function.
std::string FrameName(std::string_view line) {
    // For "app(_Z3Foov+0x1f) [0x...]", open is 3 and plus is 11, so the 7 characters between them
    // are demangled to "Foo()". A line such as "lib.so(+0x1f)" has nothing between the two marks
    // and is returned whole.
    const std::size_t open = line.find('(');
    const std::size_t plus = line.find('+', open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(line);
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    // A name that is not a mangled C++ one, such as "main", fails to demangle and is kept as it
    // stands.
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

bool CarriesStack(LogType type) {
    return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}
} // namespace

namespace Debug {
void Write(LogType type, const std::string& message, const std::string& stackTrace) {
    LogState& s = State();
    // Walking and naming the stack is costly, so it is done only when a capture or an active
    // handler will receive it; the printed line leaves it out.
    const bool heard = !s.captures.empty() || (s.enabled && !s.handlers.empty());
    // Re-enters once at most: StackTrace() falls back to a location line, so the second pass has a
    // non-empty trace.
    if (stackTrace.empty() && heard && CarriesStack(type)) return Write(type, message, StackTrace());
    for (LogCapture* c : s.captures)
        c->_entries.push_back({type, message, stackTrace});
    if (!s.enabled) return;
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "[%s] %s\n", Label(type), message.c_str());
    // Iterating over the copy keeps the loop valid when a handler adds or removes one. The change
    // counts from the next message, so a handler removed midway still gets this one.
    auto handlers = s.handlers; // a handler may remove itself
    for (auto& [id, handler] : handlers) {
        try {
            handler(message, stackTrace, type);
        } catch (...) {
            // A failing log listener must not take the log down with it.
            std::fprintf(stderr, "[Error] a log listener threw\n");
        }
    }
}

void Log(const std::string& message) {
    Write(LogType::Log, message);
}
void LogWarning(const std::string& message) {
    Write(LogType::Warning, message);
}
void LogError(const std::string& message) {
    Write(LogType::Error, message);
}
void LogAssertion(const std::string& message) {
    Write(LogType::Assert, message);
}
void LogException(const std::exception& e) {
    Write(LogType::Exception, ExceptionTypeName(e) + ": " + e.what());
}

bool LogEnabled() {
    return State().enabled;
}
void LogEnabled(bool enabled) {
    State().enabled = enabled;
}

int AddMessageHandler(MessageHandler handler) {
    LogState& s = State();
    // Ids start at 1 and rise with each handler; removing one does not free its id for reuse.
    s.handlers.emplace_back(s.nextHandler, std::move(handler));
    return s.nextHandler++;
}

void RemoveMessageHandler(int id) {
    auto& h = State().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const auto& p) { return p.first == id; }), h.end());
}

std::string StackTrace(const std::source_location& where) {
    return CallStack::Capture(where).Text();
}

CallStack CallStack::Capture(const std::source_location& where) {
    constexpr int most = 64;
    CallStack stack;
    stack._frames.resize(most);
    // backtrace returns how many addresses it wrote, so this trims the unused slots. Stacks deeper
    // than 64 lose their outermost frames.
    stack._frames.resize(static_cast<std::size_t>(backtrace(stack._frames.data(), most)));
    stack._where = where;
    return stack;
}

std::string CallStack::Text() const {
    const int count = static_cast<int>(_frames.size());
    // backtrace_symbols returns one malloc'd block holding both the array and its strings, so a
    // single free releases it. On failure it is null, the loop is skipped and the location line
    // below is used.
    std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(_frames.data(), count), std::free);
    std::vector<std::string> names;
    for (int i = 0; lines && i < count; ++i)
        names.push_back(FrameName(lines.get()[i]));
    // What comes before the log's own frames walks the stack (a sanitiser's hook among them).
    auto isLog = [](const std::string& name) { return name.starts_with("Engine::Debug::"); };
    // Skips to the first log frame, then past the run of them: hook, Engine::Debug::StackTrace,
    // Game::Run leaves Game::Run and its callers. With no log frame found, the whole stack is
    // kept.
    auto first = std::find_if(names.begin(), names.end(), isLog);
    first = first == names.end() ? names.begin() : std::find_if_not(first, names.end(), isLog);
    std::string trace;
    for (auto it = first; it != names.end(); ++it)
        trace += *it + '\n';
    if (!trace.empty()) return trace;
    return Format("at {0} ({1}:{2})\n", _where.function_name(), _where.file_name(), _where.line());
}
} // namespace Debug

LogCapture::LogCapture() {
    // The list holds this object's bare address, which is why a capture cannot be copied and must
    // take itself out when it ends. Captures may overlap and end in any order.
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (const auto& e : _entries)
        if (e.type == type) out.push_back(e.message);
    return out;
}

int LogCapture::Count(LogType type, const std::string& contains) const {
    int n = 0;
    // Counts messages, not occurrences: one that holds the text twice adds one.
    for (const auto& e : _entries)
        if (e.type == type && e.message.find(contains) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& text) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

} // namespace Engine
