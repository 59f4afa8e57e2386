/*
 * Builds cold streams: a chain of operators is only a nest of stored functions until someone
 * subscribes, and then each stage runs its function, makes its own sink and subscribes to the
 * stage before it. Subscribing thus travels up to the source, while values, errors and completion
 * travel down through the handlers that Relay makes. Ending a sink disposes its upstream, so a
 * disposal at the bottom or an early completion in the middle is passed up the chain. Counters and
 * flags live in handlers made during the subscription, so two subscribers to one stream do not
 * share them.
 */
#pragma once
// Definitions of Observable's templates; included by Observable.h only.
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

// The subscriber of a cold stream; ending it ends the work that the stream started for it.
template <class T> class StageSink final : public Sink<T> {
public:
    explicit StageSink(Handlers<T> handlers) : Sink<T>(std::move(handlers), "Observable subscriber") {}
    // The work may end the subscription before Create's function returns (a replayed value that
    // completes a First): the upstream is then ended as soon as it is known.
    void SetUpstream(Disposable upstream) {
        if (this->IsDisposed())
            upstream.Dispose();
        else
            _upstream = std::move(upstream);
    }

private:
    // The member is emptied before the disposal runs, so a call that comes back here meanwhile
    // finds nothing left to dispose.
    void Detach() override { std::exchange(_upstream, Disposable()).Dispose(); }
    Disposable _upstream;
};

template <class T> class ColdSource final : public Source<T> {
public:
    explicit ColdSource(std::function<Disposable(Observer<T>)> subscribe)
        : _subscribe(std::move(subscribe)) {}
    // The sink must exist before the stored function runs, because that function may deliver
    // values straight away. The function runs anew for every subscriber, so two subscriptions
    // start the work twice.
    Disposable Subscribe(Handlers<T> handlers) override {
        auto sink = std::make_shared<StageSink<T>>(std::move(handlers));
        sink->SetUpstream(_subscribe(Observer<T>(sink)));
        return Disposable(sink);
    }

private:
    std::function<Disposable(Observer<T>)> _subscribe;
};

template <class T, class F> std::function<void(const T&)> MakeNext(F&& f) {
    // A callable that accepts the value gets it; one that takes no argument is wrapped, and the
    // value is dropped.
    if constexpr (std::invocable<std::decay_t<F>&, const T&>)
        return std::function<void(const T&)>(std::forward<F>(f));
    else
        return [g = std::forward<F>(f)](const T&) mutable { g(); };
}

// Handlers for an operator's upstream subscription: its own on-next, errors and completion
// passed down unchanged.
template <class In, class Out, class F> Handlers<In> Relay(const Observer<Out>& down, F&& onNext) {
    return {std::function<void(const In&)>(std::forward<F>(onNext)),
            [down](std::exception_ptr error) { down.OnError(std::move(error)); },
            [down] { down.OnCompleted(); }};
}

} // namespace Detail

template <class T> Disposable Observable<T>::Subscribe(Detail::Handlers<T> handlers) const {
    // Operators copy the handle without looking at it, so an empty one is noticed here, when the
    // chain is subscribed to, and not where the chain was built.
    if (!_source) throw InvalidOperationException("Observable: subscribed to an empty stream handle");
    return _source->Subscribe(std::move(handlers));
}

template <class T>
template <Detail::NextHandler<T> OnNext>
Disposable Observable<T>::Subscribe(OnNext&& onNext) const {
    return Subscribe(Detail::Handlers<T>{Detail::MakeNext<T>(std::forward<OnNext>(onNext)), {}, {}});
}

template <class T>
template <Detail::NextHandler<T> OnNext, Detail::ErrorHandler OnError>
Disposable Observable<T>::Subscribe(OnNext&& onNext, OnError&& onError) const {
    return Subscribe(Detail::Handlers<T>{
        Detail::MakeNext<T>(std::forward<OnNext>(onNext)), std::forward<OnError>(onError), {}});
}

template <class T>
template <Detail::NextHandler<T> OnNext, Detail::CompletedHandler OnCompleted>
Disposable Observable<T>::Subscribe(OnNext&& onNext, OnCompleted&& onCompleted) const {
    return Subscribe(Detail::Handlers<T>{
        Detail::MakeNext<T>(std::forward<OnNext>(onNext)), {}, std::forward<OnCompleted>(onCompleted)});
}

template <class T>
template <Detail::NextHandler<T> OnNext, Detail::ErrorHandler OnError, Detail::CompletedHandler OnCompleted>
Disposable Observable<T>::Subscribe(OnNext&& onNext, OnError&& onError, OnCompleted&& onCompleted) const {
    return Subscribe(Detail::Handlers<T>{Detail::MakeNext<T>(std::forward<OnNext>(onNext)),
                                         std::forward<OnError>(onError),
                                         std::forward<OnCompleted>(onCompleted)});
}

template <class T> Observable<T> Observable<T>::Create(std::function<Disposable(Observer<T>)> subscribe) {
    return Observable(std::make_shared<Detail::ColdSource<T>>(std::move(subscribe)));
}

// Each subscription works on its own copy of the predicate. When the source delivers through a
// Sink, an exception from the predicate is caught and logged there: that value is lost, but the
// subscription goes on.
template <class T> template <class Predicate> Observable<T> Observable<T>::Where(Predicate predicate) const {
    return Create([source = *this, predicate](Observer<T> down) {
        return source.Subscribe(Detail::Relay<T>(down, [down, predicate](const T& value) mutable {
            if (predicate(value)) down.OnNext(value);
        }));
    });
}

// The result type is decayed, so a selector that returns a const reference gives a stream of
// values and not of references.
template <class T> template <class Selector> auto Observable<T>::Select(Selector selector) const {
    using R = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return Observable<R>::Create([source = *this, selector](Observer<R> down) {
        return source.Subscribe(Detail::Relay<T>(
            down, [down, selector](const T& value) mutable { down.OnNext(selector(value)); }));
    });
}

template <class T> Observable<T> Observable<T>::First() const {
    return First([](const T&) { return true; });
}

template <class T> template <class Predicate> Observable<T> Observable<T>::First(Predicate predicate) const {
    return Create([source = *this, predicate](Observer<T> down) {
        // `done` is set before passing the value on: a handler that emits again must not make
        // a second value through.
        auto handlers = Detail::Relay<T>(down, [down, predicate, done = false](const T& value) mutable {
            if (done || !predicate(value)) return;
            done = true;
            // The value goes before the completion: completing ends the sink, and an ended sink
            // delivers nothing more.
            down.OnNext(value);
            down.OnCompleted();
        });
        // Replaces the completion handler from Relay: an upstream that ends before any value
        // matched is an error here, not an empty stream.
        handlers.onCompleted = [down] {
            down.OnError(
                std::make_exception_ptr(InvalidOperationException("Sequence contains no elements.")));
        };
        return source.Subscribe(std::move(handlers));
    });
}

template <class T> Observable<T> Observable<T>::Take(int count) const {
    return Create([source = *this, count](Observer<T> down) {
        // Nothing is left to wait for, so the source is not subscribed to at all.
        if (count <= 0) {
            down.OnCompleted();
            return Disposable();
        }
        // The count drops before the value is passed on, so a handler that emits again sees the
        // new count. Take(2) on 5, 6, 7 passes 5 (one left), passes 6 (none left) and completes at
        // once, without waiting for 7.
        return source.Subscribe(Detail::Relay<T>(down, [down, left = count](const T& value) mutable {
            if (left <= 0) return;
            --left;
            down.OnNext(value);
            if (left == 0) down.OnCompleted();
        }));
    });
}

template <class T> Observable<T> Observable<T>::Skip(int count) const {
    return Create([source = *this, count](Observer<T> down) {
        // Skip(2) on 5, 6, 7 drops 5 and 6 and passes 7; a zero or negative count drops nothing.
        return source.Subscribe(Detail::Relay<T>(down, [down, left = count](const T& value) mutable {
            if (left > 0) {
                --left;
                return;
            }
            down.OnNext(value);
        }));
    });
}

template <class T> Observable<T> Observable<T>::SkipCurrent() const {
    return Create([source = *this](Observer<T> down) {
        // The flag is shared because the handler has been moved into the source by the time it
        // must change. Whatever arrives while Subscribe is still running is dropped, such as a
        // property's replayed value; a source that stays silent then loses nothing, unlike with
        // Skip(1).
        auto subscribed = std::make_shared<bool>(false);
        Disposable upstream = source.Subscribe(Detail::Relay<T>(down, [down, subscribed](const T& value) {
            if (*subscribed) down.OnNext(value);
        }));
        *subscribed = true;
        return upstream;
    });
}

template <class T> Observable<T> Observable<T>::ThrottleFirst(double seconds, TimeBase base) const {
    return Create([source = *this, seconds, base](Observer<T> down) {
        return source.Subscribe(Detail::Relay<T>(
            down, [down, seconds, base, last = std::optional<double>()](const T& value) mutable {
                const double now = Detail::Now(base);
                // The interval counts from the last value passed on, not from the last one
                // dropped. With 1 second, values at 0, 0.6 and 1.2 give pass, drop, pass. The
                // first value always passes, as `last` is still empty.
                if (last && now - *last < seconds) return;
                last = now;
                down.OnNext(value);
            }));
    });
}

} // namespace Engine
