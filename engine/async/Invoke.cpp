#include "engine/async/Invoke.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Invokes {

namespace {

struct Pending {
    std::string name;
    TimerHandle timer;
};

// The pending calls by the owner's instance id (ids are never reused). Entries go when their call
// runs or is cancelled; those a finished run left behind are dropped on the owner's next request.
std::unordered_map<int, std::vector<Pending>>& Calls() {
    static std::unordered_map<int, std::vector<Pending>> calls;
    return calls;
}

void Prune(int owner) {
    auto found = Calls().find(owner);
    if (found == Calls().end()) return;
    std::erase_if(found->second, [](const Pending& p) { return !p.timer.Pending(); });
    if (found->second.empty()) Calls().erase(found);
}

} // namespace

void Invoke(Behaviour& owner, std::string name, double seconds, std::function<void()> fn) {
    const int id = owner.GetInstanceID();
    Prune(id);
    Ref<Behaviour> target(&owner);
    // The timer's own handle is cancelled before the call, so the name no longer counts as pending
    // while its call runs.
    auto self = std::make_shared<TimerHandle>();
    *self = Runtime::Current().After(TimeBase::Game, seconds, [target, self, id, fn = std::move(fn)] {
        self->Cancel();
        Prune(id);
        if (!target) return;
        Runtime::OwnerScope owner(target.Get());
        Runtime::Guard("a delayed call", fn);
    });
    Calls()[id].push_back({std::move(name), *self});
}

void CancelInvoke(const Behaviour& owner, std::string_view name) {
    auto found = Calls().find(owner.GetInstanceID());
    if (found == Calls().end()) return;
    for (Pending& p : found->second)
        if (p.name == name) p.timer.Cancel();
    Prune(owner.GetInstanceID());
}

void CancelInvoke(const Behaviour& owner) {
    auto found = Calls().find(owner.GetInstanceID());
    if (found == Calls().end()) return;
    for (Pending& p : found->second)
        p.timer.Cancel();
    Calls().erase(found);
}

bool IsInvoking(const Behaviour& owner, std::string_view name) {
    auto found = Calls().find(owner.GetInstanceID());
    if (found == Calls().end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [&](const Pending& p) { return p.name == name && p.timer.Pending(); });
}

} // namespace Engine::Invokes
