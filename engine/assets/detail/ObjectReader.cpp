/*
 * Turns a JSON list of objects into live objects under a given parent, in two passes over the same
 * JSON. Build makes the objects, template copies and components and notes their paths; Fill then
 * reads component fields and overrides, when a reference to any object of the file can be
 * resolved. The two passes share _made, which holds one entry per JSON object in the order
 * visited, so both must walk the JSON alike. Refusals are thrown from wherever the current steps
 * stand, and ReadAll then destroys what was made.
 */
#include "engine/assets/detail/ObjectReader.h"

#include "engine/assets/detail/Copy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <optional>

namespace Engine::Detail {
namespace {
constexpr const char* ObjectExpected =
    "an object {\"name\", \"active\", \"layer\", \"tag\", \"transform\", \"components\", \"children\"} or "
    "a placed template {\"template\", ...}";
constexpr const char* OverrideExpected =
    "an override {\"path\": \"Child/Grandchild\", \"class\": \"Full.Class.Name\", \"fields\": {...}}";
} // namespace

ObjectReader::ObjectReader(std::string file, AssetLoader loadAsset, TemplateLoader loadTemplate)
    : ReadContext(std::move(file), UnknownKeys::Refuse), _loadAsset(std::move(loadAsset)),
      _loadTemplate(std::move(loadTemplate)) {}

std::vector<GameObject*> ObjectReader::ReadAll(const Json& objects, Transform& parent) {
    try {
        if (!objects.is_array()) Fail("a list of objects", objects);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Step step(*this, i);
            Build(objects[i], parent, "");
        }
        // Counts through _made across the whole list, not per root, because nested objects have
        // entries there too.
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

// _made also holds nested objects; only those directly under `parent` count as roots. This works
// on a half-finished read as well, which the clean-up in ReadAll relies on.
std::vector<GameObject*> ObjectReader::Roots(const Transform& parent) const {
    std::vector<GameObject*> roots;
    for (const Made& m : _made)
        if (m.object->transform().parent() == &parent) roots.push_back(m.object);
    return roots;
}

void ObjectReader::Build(const Json& json, Transform& parent, const std::string& parentPath) {
    if (!json.is_object()) Fail(ObjectExpected, json);
    const bool placed = json.contains("template");
    GameObject* object = placed ? Place(json, parent) : Create(json, parent);
    // The entry is kept by index because building the children appends to _made, which may move
    // its elements and would leave a reference dangling.
    const std::size_t made = _made.size();
    _made.push_back({object, {}, {}});
    // Taken after Place has applied any "name" of the entry, so references use the name the object
    // has in this file, not the template's.
    const std::string path = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
    Register(path, *object);
    if (placed) RegisterCopy(object->transform(), path);
    ReadSettings(json, *object);
    if (auto it = json.find("overrides"); it != json.end()) {
        Step step(*this, "overrides");
        // This also comes before the entry's own components are added, so an override can only
        // pick a component that came with the template.
        _made[made].overridden = FindOverridden(*it, *object); // before the extra children join it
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

GameObject* ObjectReader::Create(const Json& json, Transform& parent) {
    CheckMembers(json, {"name", "active", "layer", "tag", "transform", "components", "children"});
    auto name = json.find("name");
    if (name == json.end()) Fail("an object with a \"name\"", json);
    std::string objectName;
    {
        Step step(*this, "name");
        Read(*name, objectName);
    }
    return GameObject::Create(objectName, &parent);
}

// A copy of the template's root as Instantiate makes it; its hooks wait, like the whole file's,
// for the copy that the caller makes of everything read.
GameObject* ObjectReader::Place(const Json& json, Transform& parent) {
    CheckMembers(json, {"template", "name", "active", "layer", "tag", "transform", "components", "children",
                        "overrides"});
    // Stays empty when the entry gives no name, and the copy then keeps the template's; an empty
    // string in the JSON is still a name.
    std::optional<std::string> name;
    if (auto it = json.find("name"); it != json.end()) {
        Step step(*this, "name");
        Read(*it, name.emplace());
    }
    // Lives until the function returns, so a failure while loading or copying the template is
    // reported at "template".
    Step step(*this, "template");
    std::string path;
    Read(json.at("template"), path);
    const GameObject& original = _loadTemplate(path, *this);
    // CopyHierarchies requires its caller to hold a batch.
    Runtime::ActivationBatch batch;
    GameObject* copy = CopyHierarchies({&original}, &parent).front();
    if (name) copy->Name(std::move(*name));
    return copy;
}

void ObjectReader::Register(const std::string& path, GameObject& object) {
    // A path used twice maps to null, and stays null for a third object. Two roots named "Enemy"
    // are therefore allowed, and only a reference to "Enemy" is refused, by FindInFile.
    if (auto [slot, added] = _byPath.try_emplace(path, &object); !added) slot->second = nullptr;
}

// Makes the objects inside a template copy reachable by references of this file. They get a path
// but no entry in _made, since no JSON object stands for them and Fill would lose its place.
void ObjectReader::RegisterCopy(const Transform& copy, const std::string& path) {
    for (const Transform* child : copy.Children()) {
        const std::string childPath = path + "/" + child->gameObject().Name();
        Register(childPath, child->gameObject());
        RegisterCopy(*child, childPath);
    }
}

// A setting that is absent leaves the object as it is, so a placed copy keeps what its template
// had.
void ObjectReader::ReadSettings(const Json& json, GameObject& object) {
    if (auto it = json.find("active"); it != json.end()) {
        Step step(*this, "active");
        bool active = true;
        Read(*it, active);
        object.SetActive(active); // a placed copy may turn on a template that is off by itself
    }
    if (auto it = json.find("layer"); it != json.end()) {
        Step step(*this, "layer");
        ReadLayer(*it, object);
    }
    if (auto it = json.find("tag"); it != json.end()) {
        Step step(*this, "tag");
        std::string tag;
        Read(*it, tag);
        object.tag(std::move(tag));
    }
    if (auto it = json.find("transform"); it != json.end()) {
        Step step(*this, "transform");
        Transform& t = object.transform();
        // Starting from the current pose lets the JSON give only some members: with just
        // "position", a placed copy keeps the template's rotation and scale.
        Vector3 position = t.localPosition(), scale = t.localScale();
        Quaternion rotation = t.localRotation();
        ReadMembers(
            *it, "a transform {\"position\", \"rotation\", \"scale\"}",
            {Optional("position", position), Optional("rotation", rotation), Optional("scale", scale)});
        t.localPosition(position);
        t.localRotation(rotation);
        t.localScale(scale);
    }
}

void ObjectReader::ReadLayer(const Json& json, GameObject& object) {
    constexpr const char* expected = "a layer name defined in the project or a layer number 0..31";
    if (json.is_string()) {
        const int layer = LayerMask::NameToLayer(json.get<std::string>());
        if (layer < 0) Fail(expected, json);
        return object.layer(layer);
    }
    // The range is checked on 64 bits before narrowing to int; 4294967296 could otherwise turn
    // into layer 0. A number written as 5.0 is not an integer here and is refused.
    if (!json.is_number_integer() || json.get<std::int64_t>() < 0 || json.get<std::int64_t>() > 31)
        Fail(expected, json);
    object.layer(json.get<int>());
}

// The component that each override names inside the copy; their fields are read with the rest.
std::vector<Component*> ObjectReader::FindOverridden(const Json& json, GameObject& copy) {
    if (!json.is_array()) Fail("a list of overrides", json);
    std::vector<Component*> found;
    for (std::size_t i = 0; i < json.size(); ++i) {
        Step step(*this, i);
        const Json& entry = json[i];
        if (!entry.is_object()) Fail(OverrideExpected, entry);
        CheckMembers(entry, {"path", "class", "fields"});
        if (!entry.contains("path") || !entry.contains("class") || !entry.contains("fields"))
            Fail(OverrideExpected, entry);
        GameObject* target = nullptr;
        {
            Step at(*this, "path");
            target = &FindInCopy(entry.at("path"), copy);
        }
        Step at(*this, "class");
        std::string className;
        Read(entry.at("class"), className);
        const TypeInfo* type = Types::Find(className);
        if (!type || !type->IsA(Component::StaticType()))
            Fail("the name of a registered component class", entry.at("class"));
        Component* component = target->GetComponent(*type);
        if (!component)
            Fail("the class of a component that \"" + entry.at("path").get<std::string>() +
                     "\" has in the copy",
                 entry.at("class"));
        found.push_back(component);
    }
    return found;
}

// The object at a path of child names below the copy's root ("" for the root itself).
GameObject& ObjectReader::FindInCopy(const Json& json, GameObject& copy) {
    std::string path;
    Read(json, path);
    GameObject* at = &copy;
    for (std::size_t start = 0; !path.empty() && start <= path.size();) {
        // The last name ends at the end of the path. "Arm/Hand" gives "Arm" from 0 to 3, then
        // "Hand" from 4 to 8; start becomes 9, past the size, and the loop ends.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = std::string_view(path).substr(start, slash - start);
        GameObject* next = nullptr;
        for (const Transform* child : at->transform().Children()) {
            if (child->gameObject().Name() != part) continue;
            if (next) Fail("an ambiguous path: several objects are at \"" + path + "\" in the copy");
            next = &child->gameObject();
        }
        if (!next) Fail("a path of child names below the copy's root (\"\" for the root)", json);
        at = next;
        start = slash + 1;
    }
    return *at;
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
            // This step covers only the refusals about the class, so that they point at "class"
            // and not at the whole component.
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
        // Pushed once per JSON element, which keeps this list in step with the array that Fill
        // indexes.
        _made[made].components.push_back(added);
        // Read in this pass as it needs no references; Fill lists "enabled" and "class" as
        // reserved so they are not taken for fields.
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

// Takes entries in the order Build added them: the object first, then its children. For roots A,
// with child B, and C, the calls take entries 0, 1 and 2. The array and key checks were made in
// Build and are not repeated.
void ObjectReader::Fill(const Json& json, std::size_t& next) {
    const Made& made = _made[next++];
    if (auto it = json.find("components"); it != json.end()) {
        Step step(*this, "components");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step at(*this, i);
            Component* component = made.components[i];
            // Fields are looked up by the component's own class and need the address of the most
            // derived object, hence the cast to void*.
            ReadFields((*it)[i], dynamic_cast<void*>(component), component->GetType(), {"class", "enabled"});
        }
    }
    if (auto it = json.find("overrides"); it != json.end()) {
        Step step(*this, "overrides");
        for (std::size_t i = 0; i < it->size(); ++i) {
            Step at(*this, i);
            Step fields(*this, "fields");
            Component* component = made.overridden[i];
            // Nothing is reserved here: inside "fields", a key such as "enabled" is treated as a
            // field name. Fields not listed keep the values copied from the template.
            ReadFields((*it)[i].at("fields"), dynamic_cast<void*>(component), component->GetType());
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

// Gives complete answers only once Build has run for the whole list, which is why fields are read
// in the second pass.
Object* ObjectReader::FindInFile(std::string_view path, const TypeInfo& type) {
    auto it = _byPath.find(std::string(path));
    if (it == _byPath.end())
        Fail("a reference to a missing object: no object at \"" + std::string(path) + "\" in this file");
    if (!it->second)
        Fail("an ambiguous reference: several objects are at \"" + std::string(path) +
             "\"; give them different names");
    GameObject* object = it->second;
    // True when the field's class is GameObject or one of its bases, so the object itself fits.
    // Otherwise only a component class can match.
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
    // The reader is passed along so that the loader can report a refusal at this file and path.
    return _loadAsset(path, type, *this);
}

} // namespace Engine::Detail
