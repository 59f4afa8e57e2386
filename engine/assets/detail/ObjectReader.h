#pragma once
// Reads the "objects" of a scene or template file into new objects. Two passes: the objects and
// their components first, then the fields, so that a reference may name any object of the file.
#include "engine/assets/Serialization.h"
#include "engine/core/Fwd.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Detail {

class ObjectReader final : public ReadContext {
public:
    using AssetLoader =
        std::function<Object*(std::string_view path, const TypeInfo& type, ReadContext& context)>;
    ObjectReader(std::string file, AssetLoader loadAsset);

    // The file's root objects, made under `parent`, which the caller keeps inactive so that no hook
    // runs. On failure nothing read is left and the AssetError is rethrown.
    std::vector<GameObject*> ReadAll(const Json& objects, Transform& parent);

    Object* FindInFile(std::string_view path, const TypeInfo& type) override;
    Object* LoadAsset(std::string_view path, const TypeInfo& type) override;

private:
    struct Made {
        GameObject* object;
        std::vector<Component*> components;
    };
    void Build(const Json& json, Transform& parent, const std::string& parentPath);
    void ReadLayer(const Json& json, GameObject& object);
    void AddComponents(const Json& json, std::size_t made);
    void Fill(const Json& json, std::size_t& next);
    std::vector<GameObject*> Roots(const Transform& parent) const;

    AssetLoader _loadAsset;
    std::vector<Made> _made;                              // in pre-order
    std::unordered_map<std::string, GameObject*> _byPath; // null: several objects share the path
};

} // namespace Engine::Detail
