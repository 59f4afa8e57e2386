#pragma once
// The one source of time for a run. The game uses the system clock; tests and headless runs use a
// manual clock that they advance, so a 30-second wait takes no wall time.
namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double Now() const = 0;
    virtual bool IsManual() const { return false; }
};

class SystemClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return _now; }
    bool IsManual() const override { return true; }
    void Advance(double seconds) { _now += seconds > 0 ? seconds : 0; }

private:
    double _now = 0;
};

} // namespace Engine
