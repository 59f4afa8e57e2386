#pragma once
// The enabled cameras, lights and renderers, in the order they were enabled; the renderer walks
// these instead of the scene.
#include "engine/render/Fwd.h"

#include <algorithm>
#include <vector>

namespace Engine::Detail {

template <class T> class EnabledList {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
    }
    void Remove(T* item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it != _items.end()) _items.erase(it);
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

EnabledList<Camera>& Cameras();
EnabledList<Light>& Lights();
EnabledList<Renderer>& Renderers();

} // namespace Engine::Detail
