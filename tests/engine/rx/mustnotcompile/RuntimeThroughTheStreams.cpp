// The reactive headers name the frame phases and time bases without the whole engine loop: code
// that drives the loop includes it itself.
#include "engine/rx/ReactiveProperty.h"

double RealTimeNow() {
    return Engine::Runtime::Current().Now(Engine::TimeBase::Real);
}
