/*
 * Turns progress events into lines of JSON and appends them to a file that is opened afresh for
 * each event. Both event methods build their line with a UTC time and hand it to Append, the one
 * place that touches the disk. The namespace functions pass the choice of client on to one shared
 * slot.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/services/detail/ServiceSlot.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>

namespace Engine {

namespace {
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
} // namespace

std::string_view ToText(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "unknown";
}

FileAnalytics::FileAnalytics(std::filesystem::path dataFolder)
    : _path(std::move(dataFolder) / "analytics-events.jsonl") {}

void FileAnalytics::Initialize() {
    Append(nlohmann::json{{"time", UtcNow()}, {"event", "start-up"}}.dump());
}

void FileAnalytics::Progression(ProgressionStatus status, const std::string& progression) {
    // The text comes from the caller and may hold invalid UTF-8, on which dump would throw by
    // default; with `replace` the bad bytes become replacement characters.
    Append(nlohmann::json{{"time", UtcNow()},
                          {"event", "progression"},
                          {"status", ToText(status)},
                          {"progression", progression}}
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalytics::Append(const std::string& line) {
    std::error_code error;
    // The error is not looked at: if the folder is missing, the open below fails and is reported
    // there.
    std::filesystem::create_directories(_path.parent_path(), error);
    std::ofstream out(_path, std::ios::app);
    out << line << '\n';
    // Flushed before the test, so that a failed write of buffered text already shows in the
    // stream's state.
    out.flush();
    if (out || _reported) return;
    _reported = true;
    Debug::LogError("Analytics: " + _path.string() + ": cannot write the analytics event log");
}

namespace Analytics {

namespace {
ServiceDetail::Slot<AnalyticsClient, RecordingAnalytics>& Slot() {
    static ServiceDetail::Slot<AnalyticsClient, RecordingAnalytics> slot;
    return slot;
}
} // namespace

AnalyticsClient& Client() {
    return Slot().Get();
}

void Install(std::shared_ptr<AnalyticsClient> client) {
    Slot().Install(std::move(client));
}

} // namespace Analytics

} // namespace Engine
