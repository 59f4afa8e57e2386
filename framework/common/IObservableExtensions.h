#pragma once
// Streams fed into scenarios, and button clicks thinned out against double taps.
#include "engine/core/Exceptions.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "framework/common/Scenario.h"

#include <memory>

namespace Selvane::Common::Extensions {

class IObservableExtensions {
public:
    // Passes each value of the stream to the scenario's Run; a null scenario throws
    // ArgumentNullException("scenario").
    template <class T>
    static Engine::Disposable SubscribeScenario(const Engine::Observable<T>& source,
                                                std::shared_ptr<Scenario<T>> scenario) {
        if (!scenario) throw Engine::ArgumentNullException("scenario");
        return source.Subscribe([scenario = std::move(scenario)](const T& value) { scenario->Run(value); });
    }
    // The button's clicks, each passed on only when none was in the previous 0.5 s of real time
    // (the first of a burst wins; a paused game's buttons still answer).
    static Engine::Observable<Engine::Unit> OnThrottledClickAsObservable(const Engine::Button& button) {
        return button.onClick.ThrottleFirst(0.5);
    }
};

} // namespace Selvane::Common::Extensions
