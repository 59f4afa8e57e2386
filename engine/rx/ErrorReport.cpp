#include "engine/core/Runtime.h"
#include "engine/rx/detail/Sink.h"

namespace Engine::Detail {

// The engine's guard logs the error with the place it escaped; it needs no running engine.
void ReportError(const char* where, const std::exception_ptr& error) {
    Runtime::Guard(where, [&error] { std::rethrow_exception(error); });
}

} // namespace Engine::Detail
