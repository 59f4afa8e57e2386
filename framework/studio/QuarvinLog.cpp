/*
 * Captures engine log messages into a bounded static buffer and renders them as plain or coloured
 * text. Init creates the buffer before attaching HandleLog, which filters each message and pushes
 * it; destroying the logger object detaches the handler but leaves the records readable.
 */
#include "framework/studio/QuarvinLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

ENGINE_REGISTER(Quarvin::Utils::QuarvinLog);

namespace Quarvin::Utils {

namespace {
const char* TypeName(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
        return "Error";
    case Engine::LogType::Assert:
        return "Assert";
    case Engine::LogType::Warning:
        return "Warning";
    case Engine::LogType::Log:
        return "Log";
    case Engine::LogType::Exception:
        return "Exception";
    }
    return "Unknown";
}

const char* ColorName(Engine::LogType type) {
    switch (type) {
    case Engine::LogType::Error:
    case Engine::LogType::Exception:
        return "red";
    case Engine::LogType::Warning:
        return "yellow";
    default:
        return "gray";
    }
}
} // namespace

std::string QuarvinLog::Message::ToString() const {
    return Engine::Format("[{0}] {1} : {2}", TypeName(Type), Condition, StackTrace);
}

std::string QuarvinLog::Message::ToColoredString() const {
    return Engine::Format("<color={0}>{1}</color>", ColorName(Type), ToString());
}

void QuarvinLog::Init() {
    Engine::GameObject* holder = Engine::GameObject::Create("QuarvinLog [Created in runtime]");
    holder->AddComponent<QuarvinLog>();
    Engine::Runtime::Current().DontDestroyOnLoad(*holder);
    s_CurrentMessages = std::make_unique<Records>(c_BufferSize);
    SetHandlingEnabled(true);
    s_LogFilter = Engine::LogType::Error;
    s_GUIEnabled = false;
    Engine::Debug::LogEnabled(false);
}

void QuarvinLog::SetHandlingEnabled(bool value) {
    s_HandlingEnabled = value;
    // Detaching first, even when enabling, keeps repeated calls from leaving two handlers that
    // would record each message twice.
    Engine::Debug::RemoveMessageHandler(s_HandlerId);
    s_HandlerId = 0;
    if (value) s_HandlerId = Engine::Debug::AddMessageHandler(&QuarvinLog::HandleLog);
}

void QuarvinLog::Clear() {
    if (s_CurrentMessages) s_CurrentMessages->Clear();
}

void QuarvinLog::RemoveAll(const std::function<bool(const std::shared_ptr<const Message>&)>& predicate) {
    if (s_CurrentMessages) s_CurrentMessages->RemoweAll(predicate);
}

void QuarvinLog::HandleLog(const std::string& condition, const std::string& stackTrace,
                           Engine::LogType type) {
    // Levels numbered above the filter are dropped; exceptions skip the comparison, so no filter
    // setting can hide them.
    if (type != Engine::LogType::Exception && static_cast<int>(s_LogFilter) < static_cast<int>(type)) return;
    if (s_CurrentMessages)
        s_CurrentMessages->Push(std::make_shared<const Message>(type, condition, stackTrace));
}

// The log wrappers all end here, so a body that ran its argument would switch every one of them
// on.
void QuarvinLog::CheckLog(const std::function<void()>&) {}

void QuarvinLog::LogException(const std::exception& e) {
    // The text is copied because a deferred call could outlive the exception that what() points
    // into.
    CheckLog([text = std::string(e.what())] { Engine::Debug::LogError(text); });
}

void QuarvinLog::OnDestroy() {
    SetHandlingEnabled(false);
}

} // namespace Quarvin::Utils
