#pragma once
// A runnable step of the company library, fed with values (IObservableExtensions::SubscribeScenario).
namespace Selvane::Common {

template <class T> class Scenario {
public:
    virtual ~Scenario() = default;
    virtual void Run(T args) = 0;

protected:
    Scenario() = default;
};

} // namespace Selvane::Common
