#include "engine/assets/detail/ObjectReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::Detail {
namespace {
constexpr const char* ObjectExpected =
    "an object {\"name\", \"active\", \"layer\", \"tag\", \"transform\", \"components\", \"children\"}";
} // namespace

ObjectReader::ObjectReader(std::string file, AssetLoader loadAsset)
    : ReadContext(std::move(file), UnknownKeys::Refuse), _loadAsset(std::move(loadAsset)) {}

std::vector<GameObject*> ObjectReader::ReadAll(const Json& objects, Transform& parent) {
    try {
        if (!objects.is_array()) Fail("a list of objects", objects);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Step step(*this, i);
            Build(objects[i], parent, "");
        }
        std::size_t next = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Step step(*this, i);
            Fill(objects[i], next);
        }
    } catch (...) {
        for (GameObject* root : Roots(parent))
            Object::DestroyImmediate(root); // their children go with them
        throw;
    }
    return Roots(parent);
}

std::vector<GameObject*> ObjectReader::Roots(const Transform& parent) const {
    std::vector<GameObject*> roots;
    for (const Made& m : _made)
        if (m.object->transform().parent() == &parent) roots.push_back(m.object);
    return roots;
}

void ObjectReader::Build(const Json& json, Transform& parent, const std::string& parentPath) {
    if (!json.is_object()) Fail(ObjectExpected, json);
    CheckMembers(json, {"name", "active", "layer", "tag", "transform", "components", "children"});
    auto name = json.find("name");
    if (name == json.end()) Fail("an object with a \"name\"", json);
    std::string objectName;
    {
        Step step(*this, "name");
        Read(*name, objectName);
    }
    GameObject* object = GameObject::Create(objectName, &parent);
    const std::size_t made = _made.size();
    _made.push_back({object, {}});
    const std::string path = parentPath.empty() ? objectName : parentPath + "/" + objectName;
    if (auto [slot, added] = _byPath.try_emplace(path, object); !added) slot->second = nullptr;

    if (auto it = json.find("active"); it != json.end()) {
        Step step(*this, "active");
        bool active = true;
        Read(*it, active);
        if (!active) object->SetActive(false);
    }
    if (auto it = json.find("layer"); it != json.end()) {
        Step step(*this, "layer");
        ReadLayer(*it, *object);
    }
    if (auto it = json.find("tag"); it != json.end()) {
        Step step(*this, "tag");
        std::string tag;
        Read(*it, tag);
        object->tag(std::move(tag));
    }
    if (auto it = json.find("transform"); it != json.end()) {
        Step step(*this, "transform");
        Transform& t = object->transform();
        Vector3 position = t.localPosition(), scale = t.localScale();
        Quaternion rotation = t.localRotation();
        ReadMembers(
            *it, "a transform {\"position\", \"rotation\", \"scale\"}",
            {Optional("position", position), Optional("rotation", rotation), Optional("scale", scale)});
        t.localPosition(position);
        t.localRotation(rotation);
        t.localScale(scale);
    }
    if (auto it = json.find("components"); it != json.end()) {
        Step step(*this, "components");
        AddComponents(*it, made);
    }
    if (auto it = json.find("children"); it != json.end()) {
        Step step(*this, "children");
        if (!it->is_array()) Fail("a list of objects", *it);
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step child(*this, i);
            Build((*it)[i], object->transform(), path);
        }
    }
}

void ObjectReader::ReadLayer(const Json& json, GameObject& object) {
    constexpr const char* expected = "a layer name defined in the project or a layer number 0..31";
    if (json.is_string()) {
        const int layer = LayerMask::NameToLayer(json.get<std::string>());
        if (layer < 0) Fail(expected, json);
        return object.layer(layer);
    }
    if (!json.is_number_integer() || json.get<std::int64_t>() < 0 || json.get<std::int64_t>() > 31)
        Fail(expected, json);
    object.layer(json.get<int>());
}

void ObjectReader::AddComponents(const Json& json, std::size_t made) {
    if (!json.is_array()) Fail("a list of components", json);
    for (std::size_t i = 0; i < json.size(); ++i) {
        Step step(*this, i);
        const Json& component = json[i];
        if (!component.is_object())
            Fail("a component {\"class\": \"Full.Class.Name\", fields...}", component);
        auto name = component.find("class");
        if (name == component.end() || !name->is_string())
            Fail("a component with a \"class\" name", component);
        const TypeInfo* type = Types::Find(name->get<std::string>());
        {
            Step at(*this, "class");
            if (!type) Fail("the name of a registered class", *name);
            if (!type->IsA(Component::StaticType()) || !type->factory)
                Fail("the name of a component class that can be added", *name);
        }
        Component* added = nullptr;
        try {
            added = _made[made].object->AddComponent(*type);
        } catch (const std::exception& e) {
            Fail(e.what()); // a second transform, say: the file is wrong, not the game
        }
        _made[made].components.push_back(added);
        if (auto enabled = component.find("enabled"); enabled != component.end()) {
            Step at(*this, "enabled");
            auto* behaviour = dynamic_cast<Behaviour*>(added);
            if (!behaviour) Fail(type->shortName + " is not a behaviour and has no enabled flag");
            bool value = true;
            Read(*enabled, value);
            behaviour->enabled(value);
        }
    }
}

void ObjectReader::Fill(const Json& json, std::size_t& next) {
    const Made& made = _made[next++];
    if (auto it = json.find("components"); it != json.end()) {
        Step step(*this, "components");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step at(*this, i);
            Component* component = made.components[i];
            ReadFields((*it)[i], dynamic_cast<void*>(component), component->GetType(), {"class", "enabled"});
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        Step step(*this, "children");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step child(*this, i);
            Fill((*it)[i], next);
        }
    }
}

Object* ObjectReader::FindInFile(std::string_view path, const TypeInfo& type) {
    auto it = _byPath.find(std::string(path));
    if (it == _byPath.end())
        Fail("a reference to a missing object: no object at \"" + std::string(path) + "\" in this file");
    if (!it->second)
        Fail("an ambiguous reference: several objects are at \"" + std::string(path) +
             "\"; give them different names");
    GameObject* object = it->second;
    if (GameObject::StaticType().IsA(type)) return object;
    if (!type.IsA(Component::StaticType()))
        Fail("a reference to a " + type.shortName +
             ", which a file of objects cannot hold; use {\"asset\": ...}");
    Component* component = object->GetComponent(type);
    if (!component)
        Fail("a reference to a " + type.shortName + ", but \"" + std::string(path) + "\" has none");
    return component;
}

Object* ObjectReader::LoadAsset(std::string_view path, const TypeInfo& type) {
    return _loadAsset(path, type, *this);
}

} // namespace Engine::Detail
