#pragma once
// Reads the "objects" of a scene or template file into new objects. Two passes: the objects and
// their components first, then the fields, so that a reference may name any object of the file.
// An entry that names a template is a copy of that template's root, made in the first pass (see
// Resources.h); its objects join the file's paths, and its overrides are read in the second.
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
    // The loaded root of the template at `path`; refuses through `context` what cannot be placed.
    using TemplateLoader = std::function<const GameObject&(std::string_view path, ReadContext& context)>;
    ObjectReader(std::string file, AssetLoader loadAsset, TemplateLoader loadTemplate);

    // The file's root objects, made under `parent`, which the caller keeps inactive so that no hook
    // runs. On failure nothing read is left and the AssetError is rethrown.
    std::vector<GameObject*> ReadAll(const Json& objects, Transform& parent);

    Object* FindInFile(std::string_view path, const TypeInfo& type) override;
    Object* LoadAsset(std::string_view path, const TypeInfo& type) override;

private:
    struct Made {
        GameObject* object;
        std::vector<Component*> components; // those the entry adds
        std::vector<Component*> overridden; // a placed copy's, one for each override
    };
    void Build(const Json& json, Transform& parent, const std::string& parentPath);
    GameObject* Create(const Json& json, Transform& parent);
    GameObject* Place(const Json& json, Transform& parent);
    void Register(const std::string& path, GameObject& object);
    void RegisterCopy(const Transform& copy, const std::string& path);
    void ReadSettings(const Json& json, GameObject& object);
    void ReadLayer(const Json& json, GameObject& object);
    std::vector<Component*> FindOverridden(const Json& json, GameObject& copy);
    GameObject& FindInCopy(const Json& json, GameObject& copy);
    void AddComponents(const Json& json, std::size_t made);
    void Fill(const Json& json, std::size_t& next);
    std::vector<GameObject*> Roots(const Transform& parent) const;

    AssetLoader _loadAsset;
    TemplateLoader _loadTemplate;
    std::vector<Made> _made;                              // in the order of the file's entries
    std::unordered_map<std::string, GameObject*> _byPath; // null: several objects share the path
};

} // namespace Engine::Detail
