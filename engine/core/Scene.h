#pragma once
// A loaded scene: a name and its ordered root objects. Several scenes can be loaded at once; new
// objects go into the active one. Objects kept across scene loads live in "DontDestroyOnLoad".
#include "engine/core/Fwd.h"

#include <string>
#include <vector>

namespace Engine {

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    std::string _name;
    std::vector<GameObject*> _roots;
    bool _loaded = true;
};

} // namespace Engine
