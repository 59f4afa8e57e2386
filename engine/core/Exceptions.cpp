/*
 * Turns an exception's dynamic type into a readable name, and falls back to the mangled one when
 * demangling fails.
 */
#include "engine/core/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Engine {

std::string ExceptionTypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace Engine
