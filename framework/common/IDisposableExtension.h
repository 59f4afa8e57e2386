#pragma once
// Ties a subscription to the scene object a contract is attached to.
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "framework/common/Contract.h"

namespace Selvane::Common::Extensions {

class IDisposableExtension {
public:
    // Disposes `disposable` when the contract's scene object is destroyed; at once when there is
    // no contract or its target is not a living scene object. Returns `disposable`.
    static Engine::Disposable AddTo(const Engine::Disposable& disposable, const Contract<>* contract) {
        auto* target = contract ? dynamic_cast<Engine::GameObject*>(contract->Target()) : nullptr;
        if (target) return disposable.AddTo(*target);
        disposable.Dispose();
        return disposable;
    }
};

} // namespace Selvane::Common::Extensions
