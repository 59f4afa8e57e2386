// The streams that tick on the engine loop: one-shot timers, intervals and per-phase streams.
// The runtime's callbacks copy what they need before emitting, because a handler that disposes
// its subscription may make the runtime drop the very callback that is running.
#include "engine/core/Runtime.h"
#include "engine/rx/Observable.h"

#include <algorithm>
#include <memory>

namespace Engine::Detail {

double Now(TimeBase base) {
    return Runtime::Current().Now(base);
}

Observable<Unit> TimerStream(double seconds, TimeBase base) {
    return Observable<Unit>::Create([seconds, base](Observer<Unit> down) {
        TimerHandle timer = Runtime::Current().After(base, seconds, [down] {
            const Observer<Unit> observer = down;
            observer.OnNext(Unit{});
            observer.OnCompleted();
        });
        return Disposable([timer]() mutable { timer.Cancel(); });
    });
}

namespace {
// Ticks are due at start + k * period, so that late frames do not make the interval drift.
class IntervalState : public std::enable_shared_from_this<IntervalState> {
public:
    IntervalState(Observer<std::int64_t> down, TimeBase base, double period)
        : _down(std::move(down)), _base(base), _period(period), _start(Runtime::Current().Now(base)) {}

    void Arm() {
        Runtime& runtime = Runtime::Current();
        const double due = _start + _period * static_cast<double>(_tick + 1);
        _timer = runtime.After(_base, std::max(0.0, due - runtime.Now(_base)), [self = shared_from_this()] {
            const auto state = self;
            state->Fire();
        });
    }
    void Cancel() { _timer.Cancel(); }

private:
    void Fire() {
        _down.OnNext(_tick++);
        if (!_down.IsStopped()) Arm();
    }

    Observer<std::int64_t> _down;
    TimeBase _base;
    double _period;
    double _start;
    std::int64_t _tick = 0;
    TimerHandle _timer;
};
} // namespace

Observable<std::int64_t> IntervalStream(double seconds, TimeBase base) {
    return Observable<std::int64_t>::Create([seconds, base](Observer<std::int64_t> down) {
        auto state = std::make_shared<IntervalState>(std::move(down), base, seconds);
        state->Arm();
        // Weak: the pending runtime callback owns the state, so an interval that is never
        // disposed goes with its engine.
        return Disposable([weak = std::weak_ptr<IntervalState>(state)] {
            if (auto s = weak.lock()) s->Cancel();
        });
    });
}

Observable<Unit> PhaseStream(FramePhase phase) {
    return Observable<Unit>::Create([phase](Observer<Unit> down) {
        Runtime* runtime = &Runtime::Current();
        const std::int64_t openedIn = runtime->FrameCount();
        // Lives exactly as long as the runtime keeps the hook: once it expires, the hook (and
        // possibly the runtime) is gone and there is nothing to remove.
        auto hookAlive = std::make_shared<bool>(true);
        const Listeners::Id id = runtime->AddPhaseHook(phase, [down, runtime, openedIn, hookAlive] {
            if (runtime->FrameCount() <= openedIn) return;
            const Observer<Unit> observer = down;
            observer.OnNext(Unit{});
        });
        return Disposable([runtime, phase, id, hook = std::weak_ptr<bool>(hookAlive)] {
            if (!hook.expired()) runtime->RemovePhaseHook(phase, id);
        });
    });
}

} // namespace Engine::Detail
