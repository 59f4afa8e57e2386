#include "engine/core/Log.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {
struct LogState {
    bool enabled = true;
    std::vector<std::pair<int, Debug::MessageHandler>> handlers;
    int nextHandler = 1;
    std::vector<LogCapture*> captures;
};
LogState& State() {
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
} // namespace

namespace Debug {
void Write(LogType type, const std::string& message, const std::string& stackTrace) {
    LogState& s = State();
    for (LogCapture* c : s.captures)
        c->_entries.push_back({type, message, stackTrace});
    if (!s.enabled) return;
    std::FILE* out = type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "[%s] %s\n", Label(type), message.c_str());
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
    Write(LogType::Exception, ExceptionTypeName(e) + ": " + e.what(), StackTrace());
}

bool LogEnabled() {
    return State().enabled;
}
void LogEnabled(bool enabled) {
    State().enabled = enabled;
}

int AddMessageHandler(MessageHandler handler) {
    LogState& s = State();
    s.handlers.emplace_back(s.nextHandler, std::move(handler));
    return s.nextHandler++;
}

void RemoveMessageHandler(int id) {
    auto& h = State().handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const auto& p) { return p.first == id; }), h.end());
}

std::string StackTrace() {
    return {};
}
} // namespace Debug

LogCapture::LogCapture() {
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
    for (const auto& e : _entries)
        if (e.type == type && e.message.find(contains) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(const std::string& text) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

} // namespace Engine
