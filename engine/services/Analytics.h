#pragma once
// What the game reports about the player's progress: a start-up event and progression events
// (a status and a text, the level number). Nothing is ever sent off the machine: events go to a
// log file in the player's data folder, or, by default and in tests, to memory.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete" or "fail".
std::string_view ToText(ProgressionStatus status);

class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;
    // The game has started.
    virtual void Initialize() = 0;
    virtual void Progression(ProgressionStatus status, const std::string& progression) = 0;
};

struct AnalyticsEvent {
    std::string name;   // "start-up" or "progression"
    std::string status; // progression only
    std::string progression;
    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps the events in memory.
class RecordingAnalytics final : public AnalyticsClient {
public:
    void Initialize() override { _events.push_back({"start-up", "", ""}); }
    void Progression(ProgressionStatus status, const std::string& progression) override {
        _events.push_back({"progression", std::string(ToText(status)), progression});
    }
    const std::vector<AnalyticsEvent>& Events() const { return _events; }

private:
    std::vector<AnalyticsEvent> _events;
};

// Appends each event as one line of JSON (with its UTC time) to "analytics-events.jsonl" in the
// data folder, creating the folder when needed. A file that cannot be written is reported once
// in the log; the game goes on.
class FileAnalytics final : public AnalyticsClient {
public:
    explicit FileAnalytics(std::filesystem::path dataFolder);
    void Initialize() override;
    void Progression(ProgressionStatus status, const std::string& progression) override;
    const std::filesystem::path& LogPath() const { return _path; }

private:
    void Append(const std::string& line);
    std::filesystem::path _path;
    bool _reported = false;
};

namespace Analytics {
// The installed client (a RecordingAnalytics until another is installed).
AnalyticsClient& Client();
// Null brings back a fresh recording client.
void Install(std::shared_ptr<AnalyticsClient> client);
} // namespace Analytics

} // namespace Engine
