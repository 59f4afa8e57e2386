#pragma once
// Milliseconds since the machine started, sleep included: a clock the player cannot wind by
// changing the date, which starts again from 0 when the machine restarts (an offline reward
// measured across a restart therefore sees time run backwards and must treat that as nothing).
#include <cstdint>
#include <memory>

namespace Engine {

class BootClock {
public:
    virtual ~BootClock() = default;
    virtual std::int64_t ElapsedRealtimeMs() const = 0;
};

// The system's boot-time clock (CLOCK_BOOTTIME).
class SystemBootClock final : public BootClock {
public:
    std::int64_t ElapsedRealtimeMs() const override;
};

// A boot clock that tests set and advance.
class ManualBootClock final : public BootClock {
public:
    std::int64_t ElapsedRealtimeMs() const override { return _ms; }
    void Set(std::int64_t ms) { _ms = ms; }
    void Advance(std::int64_t ms) { _ms += ms; }

private:
    std::int64_t _ms = 0;
};

namespace BootTime {
// The installed clock's reading (the system's until another is installed).
std::int64_t ElapsedRealtimeMs();
// Null brings back the system clock.
void Install(std::shared_ptr<BootClock> clock);
} // namespace BootTime

} // namespace Engine
