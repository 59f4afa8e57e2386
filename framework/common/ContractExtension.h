#pragma once
// Contracts attached to a module's own scene object: ContractExtension::Get<CQM>(*this, "").
#include "framework/common/Contract.h"

#include <memory>
#include <optional>
#include <string>

namespace Selvane::Common::Extensions {

class ContractExtension {
public:
    // The contract of class T on the component's scene object, made when there is none.
    template <class T>
    static std::shared_ptr<T> Get(Engine::Component& component,
                                  const std::optional<std::string>& identifier) {
        return Contract<T>::Get(&component, identifier);
    }
    // The contract of class T on the scene object, made when there is none.
    template <class T>
    static std::shared_ptr<T> Get(Engine::GameObject& gameObject,
                                  const std::optional<std::string>& identifier) {
        return Contract<T>::Get(&gameObject, identifier);
    }
    // The contract of class T on the component's scene object, or null.
    template <class T>
    static std::shared_ptr<T> TryGet(Engine::Component& component,
                                     const std::optional<std::string>& identifier) {
        return Contract<T>::TryGet(&component, identifier);
    }
    // The contract of class T on the scene object, or null.
    template <class T>
    static std::shared_ptr<T> TryGet(Engine::GameObject& gameObject,
                                     const std::optional<std::string>& identifier) {
        return Contract<T>::TryGet(&gameObject, identifier);
    }
};

} // namespace Selvane::Common::Extensions
