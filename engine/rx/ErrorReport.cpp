#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/rx/detail/Sink.h"

#include <string>

namespace Engine::Detail {

void ReportError(const char* where, const std::exception_ptr& error) {
    if (Runtime::TryCurrent()) {
        Runtime::Guard(where, [&error] { std::rethrow_exception(error); });
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError(std::string(where) + ": threw something that is not a std::exception");
    }
}

} // namespace Engine::Detail
