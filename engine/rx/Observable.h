#pragma once
// Streams of values. Observable<T> is a copyable handle to a stream: the hot publishers (Subject,
// ReactiveProperty, ReactiveCommand) are Observables themselves; cold streams come from Create,
// the engine-loop streams and the operators.
//
// Rules for every stream (main thread only, like the rest of the engine):
// - Handlers run synchronously inside the emission, subscribers in subscription order.
// - A handler may dispose its own or any other subscription (one not yet called in this emission
//   is then not called), clear the set that holds them, subscribe (the new subscriber hears the
//   next emission, not this one) or emit again on the same stream.
// - An exception thrown by a handler is logged with its type and text (through Runtime::Guard
//   when an engine runs) and the emission goes on; the subscription stays. The on-error handler
//   hears only errors that the stream itself reports (Subject::OnError, a failed cold stream);
//   a stream error without an on-error handler is logged.
// - After an error or completion a subscription hears nothing more and reads as disposed.
// - Disposing a subscription is always safe: twice, from its own handler, after its stream is gone.
#include "engine/core/Exceptions.h"
#include "engine/core/FramePhase.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Unit.h"
#include "engine/rx/detail/Sink.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

namespace Detail {
// An on-next handler takes the value; on a Unit stream it may take nothing.
template <class F, class T>
concept NextHandler = std::invocable < std::decay_t<F>
&, const T& > || (std::same_as<T, Unit> && std::invocable<std::decay_t<F>&>);
template <class F>
concept ErrorHandler = std::invocable < std::decay_t<F>
&, std::exception_ptr > ;
template <class F>
concept CompletedHandler = std::invocable < std::decay_t<F>
& > ;

Observable<Unit> TimerStream(double seconds, TimeBase base);
Observable<std::int64_t> IntervalStream(double seconds, TimeBase base);
Observable<Unit> PhaseStream(FramePhase phase);
// The running engine's time on the base (Runtime::Current()).
double Now(TimeBase base);
} // namespace Detail

// The emitting end that a Create function receives; it reaches one subscriber.
template <class T> class Observer {
public:
    explicit Observer(std::shared_ptr<Detail::Sink<T>> sink) : _sink(std::move(sink)) {}
    void OnNext(const T& value) const { _sink->Next(value); }             // ignored once stopped
    void OnError(std::exception_ptr error) const { _sink->Error(error); } // ends the subscription
    void OnCompleted() const { _sink->Completed(); }                      // ends the subscription
    // True once the subscriber has disposed or the stream has ended; a source may stop its work.
    bool IsStopped() const { return _sink->IsDisposed(); }

private:
    std::shared_ptr<Detail::Sink<T>> _sink;
};

template <class T> class Observable {
public:
    using ValueType = T;

    // An empty handle; subscribing to it throws InvalidOperationException.
    Observable() = default;
    explicit Observable(std::shared_ptr<Detail::Source<T>> source) : _source(std::move(source)) {}

    // ---- Subscribing: each call returns the new subscription.
    template <Detail::NextHandler<T> OnNext> Disposable Subscribe(OnNext&& onNext) const;
    template <Detail::NextHandler<T> OnNext, Detail::ErrorHandler OnError>
    Disposable Subscribe(OnNext&& onNext, OnError&& onError) const;
    template <Detail::NextHandler<T> OnNext, Detail::CompletedHandler OnCompleted>
    Disposable Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const;
    template <Detail::NextHandler<T> OnNext, Detail::ErrorHandler OnError,
              Detail::CompletedHandler OnCompleted>
    Disposable Subscribe(OnNext&& onNext, OnError&& onError, OnCompleted&& onCompleted) const;
    Disposable Subscribe(Detail::Handlers<T> handlers) const;

    // ---- Cold streams: the work starts for each subscriber and ends with its subscription.
    // `subscribe` runs inside Subscribe and returns what ends the work it started.
    static Observable Create(std::function<Disposable(Observer<T>)> subscribe);
    // Engine-loop streams need a running engine when subscribed (Runtime::Current()).
    // One Unit once `seconds` have passed on the time base (at the Timers phase, never in the
    // subscribing frame), then completion.
    static Observable<Unit> Timer(double seconds, TimeBase base = TimeBase::Game) {
        return Detail::TimerStream(seconds, base);
    }
    // Ticks 0, 1, 2, ... every `seconds` on the time base, the first after one period.
    static Observable<std::int64_t> Interval(double seconds, TimeBase base = TimeBase::Game) {
        return Detail::IntervalStream(seconds, base);
    }
    // A Unit at every Update, LateUpdate or fixed step, from the frame after the subscribing one.
    static Observable<Unit> EveryUpdate() { return Detail::PhaseStream(FramePhase::Update); }
    static Observable<Unit> EveryLateUpdate() { return Detail::PhaseStream(FramePhase::LateUpdate); }
    static Observable<Unit> EveryFixedUpdate() { return Detail::PhaseStream(FramePhase::FixedUpdate); }

    // ---- Operators: every subscription to the result subscribes once to this stream; errors
    // and completion pass through unless said otherwise.
    // The values that match.
    template <class Predicate> Observable Where(Predicate predicate) const;
    // Each value mapped.
    template <class Selector> auto Select(Selector selector) const;
    // The first value, then completion; completing without one is an InvalidOperationException.
    Observable First() const;
    // The first matching value, then completion; completing without one is an error as above.
    template <class Predicate> Observable First(Predicate predicate) const;
    // The first `count` values, then completion.
    Observable Take(int count) const;
    // Every value after the first `count`.
    Observable Skip(int count) const;
    // Drops what arrives inside the subscribe call, that is a property's current value, so that
    // SkipCurrent().First(p) waits for the next matching change.
    Observable SkipCurrent() const;
    // A value passes only when none has passed in the previous `seconds`: the first of a burst
    // wins. Real time by default, so that the buttons of a paused game still answer. Reads the
    // running engine's clock as values arrive.
    Observable ThrottleFirst(double seconds, TimeBase base = TimeBase::Real) const;
    // A plain handle to this stream (a publisher hands out only the way to subscribe).
    Observable AsObservable() const { return *this; }

protected:
    std::shared_ptr<Detail::Source<T>> _source;
};

} // namespace Engine

#include "engine/rx/detail/ObservableImpl.h"
