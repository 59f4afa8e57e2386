/*
 * Keeps contracts keyed by runtime class and announces each new one to the streams that wait for
 * it.
 */
#include "framework/common/Container.h"

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Selvane::Common::Modules {

namespace {
// "Ns.Sub.Class" of the contract's runtime class.
std::string FullName(const Contract<>& contract) {
    const char* mangled = typeid(contract).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used, so the error message still names a class.
    std::string name = Engine::Detail::DottedName(status == 0 && readable ? readable : mangled);
    // The demangler allocates its result with malloc; freeing null after a failure is harmless.
    std::free(readable);
    return name;
}
} // namespace

Engine::Disposable Container::Register(const std::shared_ptr<Contract<>>& contract) {
    if (!contract) throw Engine::ArgumentNullException("contract");
    const Contract<>& registering = *contract;
    const std::type_index key = typeid(registering);
    const bool registered = std::any_of(_contracts.begin(), _contracts.end(),
                                        [&](const auto& entry) { return entry.second == contract; });
    if (registered || _contracts.contains(key))
        throw Engine::InvalidOperationException(
            Engine::Format("Current type {0} of contract is exists in container", FullName(*contract)));
    // Stored before it is announced, so a subscriber that calls Resolve during OnNext already
    // finds it.
    _contracts.emplace(key, contract);
    _newContract.OnNext(contract);
    return Engine::Disposable([this, alive = std::weak_ptr<const void>(_lifetime), key] {
        // A handle may outlive the container; the expired lifetime token then keeps it from
        // touching the destroyed map.
        if (!alive.expired()) _contracts.erase(key);
    });
}

} // namespace Selvane::Common::Modules
