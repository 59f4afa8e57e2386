#pragma once
// The studio logger, the game's first object (Init, before the first scene loads). It keeps the
// newest 100 records of the engine's log that pass LogFilter (Error by default; exceptions always
// pass), newest first, and switches the engine's log output off for the rest of the run. The
// engine's switch silences its message event too, so from then on only what is raised while a
// caller turns the output back on reaches the records. The static wrappers are silent: each
// builds its deferred log call and hands it to CheckLog, whose body is empty in this build; they
// take anything, null texts included, and return at once.
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/studio/ExtendedStack.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Quarvin::Utils {

class QuarvinLog final : public Engine::Behaviour {
    ENGINE_TYPE(QuarvinLog, Engine::Behaviour)
public:
    // One kept record of the engine's log.
    class Message {
    public:
        Message(Engine::LogType logType, std::string condition, std::string stackTrace)
            : Type(logType), Condition(std::move(condition)), StackTrace(std::move(stackTrace)) {}
        const Engine::LogType Type;
        const std::string Condition;
        const std::string StackTrace;
        // "[Error] text : stack".
        std::string ToString() const;
        // The text inside a colour tag by level: "<color=red>[Error] text : stack</color>".
        std::string ToColoredString() const;
    };
    using Records = ExtendedStack<std::shared_ptr<const Message>>;

    static constexpr int c_BufferSize = 100;

    QuarvinLog() = default;

    // Creates the persistent logger object, starts keeping records and switches the engine's log
    // output off. Run once by the application before its first scene loads.
    static void Init();

    // The kept records, newest first; null before Init.
    static const Records* CurrentMessages() { return s_CurrentMessages.get(); }
    static bool GUIEnabled() { return s_GUIEnabled; }
    static void GUIEnabled(bool value) { s_GUIEnabled = value; }
    static bool HandlingEnabled() { return s_HandlingEnabled; }
    static Engine::LogType LogFilter() { return s_LogFilter; }

    // Attaches the handler to the engine's log-message event (never twice), or detaches it.
    static void SetHandlingEnabled(bool value);
    static void SetLogFilter(Engine::LogType type) { s_LogFilter = type; }
    static void Clear();

    // ---- Silent wrappers
    template <class M> static void Log(const M& message) { Defer(&Engine::Debug::Log, message); }
    template <class M> static void Log(const M& message, const Engine::Object*) {
        Defer(&Engine::Debug::Log, message);
    }
    template <class M> static void LogWarning(const M& message) {
        Defer(&Engine::Debug::LogWarning, message);
    }
    template <class M> static void LogWarning(const M& message, const Engine::Object*) {
        Defer(&Engine::Debug::LogWarning, message);
    }
    template <class M> static void LogError(const M& message) { Defer(&Engine::Debug::LogError, message); }
    template <class M> static void LogError(const M& message, const Engine::Object*) {
        Defer(&Engine::Debug::LogError, message);
    }
    template <class... Args> static void LogFormat(const char* format, const Args&... args) {
        DeferFormat(&Engine::Debug::Log, format, args...);
    }
    template <class... Args> static void LogWarningFormat(const char* format, const Args&... args) {
        DeferFormat(&Engine::Debug::LogWarning, format, args...);
    }
    template <class... Args> static void LogErrorFormat(const char* format, const Args&... args) {
        DeferFormat(&Engine::Debug::LogError, format, args...);
    }
    static void LogException(const std::exception& e);

protected:
    void OnDestroy() override;

private:
    using Sink = void (*)(const std::string&);

    static void RemoveAll(const std::function<bool(const std::shared_ptr<const Message>&)>& predicate);
    static void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    static void CheckLog(const std::function<void()>& a);

    // A null text stays null until the deferred call would print it.
    static std::string Text(const char* message) { return message ? message : "Null"; }
    static std::string Text(std::nullptr_t) { return "Null"; }
    template <class M> static std::string Text(const M& message) { return Engine::Format("{0}", message); }
    template <class M> static void Defer(Sink sink, const M& message) {
        CheckLog([sink, message = std::decay_t<const M&>(message)] { sink(Text(message)); });
    }
    template <class... Args> static void DeferFormat(Sink sink, const char* format, const Args&... args) {
        CheckLog([sink, format = format ? std::string(format) : std::string(), args...] {
            sink(Engine::Format(format, args...));
        });
    }

    inline static std::unique_ptr<Records> s_CurrentMessages;
    inline static bool s_GUIEnabled = false;
    inline static bool s_HandlingEnabled = false;
    inline static Engine::LogType s_LogFilter = Engine::LogType::Error;
    inline static int s_HandlerId = 0;
};

} // namespace Quarvin::Utils
