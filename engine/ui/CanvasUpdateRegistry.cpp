#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/Runtime.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

namespace Engine::CanvasUpdateRegistry {

namespace {
struct State {
    std::vector<ICanvasElement*> queued;
    std::vector<ICanvasElement*> updating; // taken from the queue by the running update
    bool rebuilding = false;
};
State& Get() {
    static State state;
    return state;
}

void Tell(CanvasUpdate stage) {
    // By index: an element may unregister another (its slot then holds null).
    for (std::size_t i = 0; i < Get().updating.size(); ++i)
        if (ICanvasElement* e = Get().updating[i])
            Runtime::Guard("canvas element rebuild", [e, stage] { e->Rebuild(stage); });
}
} // namespace

bool RegisterCanvasElementForLayoutRebuild(ICanvasElement& element) {
    std::vector<ICanvasElement*>& queued = Get().queued;
    if (std::find(queued.begin(), queued.end(), &element) != queued.end()) return false;
    queued.push_back(&element);
    return true;
}

void UnRegisterCanvasElementForRebuild(ICanvasElement& element) {
    std::erase(Get().queued, &element);
    std::replace(Get().updating.begin(), Get().updating.end(), &element,
                 static_cast<ICanvasElement*>(nullptr));
}

bool IsRebuildingLayout() {
    return Get().rebuilding;
}

void PerformLayoutUpdate() {
    State& state = Get();
    if (state.rebuilding) return LayoutRebuilder::RebuildAll(); // a forced update inside an element's rebuild
    state.updating.swap(state.queued); // both keep their storage: no allocation per frame
    state.queued.clear();
    state.rebuilding = true;
    Tell(CanvasUpdate::Prelayout);
    LayoutRebuilder::RebuildAll();
    Tell(CanvasUpdate::Layout);
    Tell(CanvasUpdate::PostLayout);
    state.rebuilding = false;
    for (std::size_t i = 0; i < state.updating.size(); ++i)
        if (ICanvasElement* e = state.updating[i])
            Runtime::Guard("canvas layout complete", [e] { e->LayoutComplete(); });
    state.updating.clear();
}

} // namespace Engine::CanvasUpdateRegistry
