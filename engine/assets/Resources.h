#pragma once
// Content by resource path: templates (levels, screens, tanks, effects), config assets and assets
// of registered kinds, read from the assets folder once and kept. A path is relative,
// "/"-separated and without extension: "Levels/Level_1" is <assets>/Levels/Level_1.json.
//
// Files of objects (templates here, scenes in SceneManager):
//     {"objects": [{"name": "Level_1", "active": true, "layer": "Default", "tag": "Untagged",
//                   "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//                   "components": [{"class": "Quarvin.Ostrand.DataContainers.CLevelData",
//                                   "enabled": true, "player": {"ref": "Level_1/Column"}}],
//                   "children": [{"name": "Column"}]}]}
// Only "name" is required; a template holds exactly one root object. Fields take the forms given
// in Serialization.h; {"ref": "Level_1/Column"} names an object by the names on its way from a
// root (its first component of the field's class, for a component field). A config asset is {"class":
// "Full.Class.Name", fields...} (see ScriptableObject.h).
//
// An entry of a file of objects, at any depth, may place a copy of a template instead:
//     {"template": "Prefabs/Cell", "name": "Cell_3", "active": true, "layer": "cell", "tag": "Untagged",
//      "transform": {"position": [2, 0, 4]},
//      "overrides": [{"path": "", "class": "Quarvin.Pavrel.Components.CCell", "fields": {"type": "aoe"}},
//                    {"path": "Model/Turret", "class": "Full.Class.Name",
//                     "fields": {"target": {"ref": "Level_1/Column"}}}],
//      "components": [...], "children": [...]}
// Only "template" is required. The copy is the template's root with all its children, as Instantiate
// makes it (references inside the template point inside the copy), but named as the template's root
// is, without "(Clone)". "name", "active", "layer", "tag" and the members of "transform" given here
// replace the template's own on the copy's root; "components" and "children" are added to it. Each
// override sets fields of the first component of "class" on the object at "path", a path of child
// names below the copy's root ("" for the root itself), found among the template's objects. The
// copy's objects are objects of this file: {"ref": "Level_1/Grid/Cell_3/Model"} reaches into it, and
// override fields may refer to any object of the file. Templates placed in templates nest to any
// depth; the copy is made while the file is read, so its hooks run with the rest of the file's.
//
// Refused with an AssetError naming the file and the JSON path: a template that is not there (its
// path named), one that is not a template, a cycle (a template that places itself, directly or
// through others: the files of the cycle named), an override whose path or class is not found in
// the copy; an error inside a placed template says where it was placed from. Verify of a file
// reads the templates it places too.
//
// Rules:
// - Loaded templates wait, inactive, under an object named "Resources" that is kept across scene
//   loads: they never run a hook and scene-wide look-ups do not see them. Copy them with
//   Instantiate. They go with the engine Runtime that loaded them.
// - A path must be plain: no "..", ".", empty part, leading "/" or "\"; anything else is refused.
// - A missing asset gives null. A broken one throws AssetError naming the file, the JSON path and
//   what was expected, and nothing of it is kept; so does one the file system refuses (a name too
//   long, a loop of links, a folder that may not be read) and one that makes the object model
//   refuse (a second transform). An error in an asset referenced from another says where it was
//   referenced from.
// - An asynchronous load completes in the Timers phase of the next frame.
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Resources {

// ---- Where content lives. Setting a folder forgets every loaded asset.
void Root(std::filesystem::path folder);
const std::filesystem::path& Root();
// Content the build makes (the synthesised sounds) lives outside the source tree, in this folder
// (by default the build's own); a path the assets folder lacks is looked for there. Empty: none.
void GeneratedRoot(std::filesystem::path folder);
const std::filesystem::path& GeneratedRoot();

// ---- Loading: the asset at `path` as a T (a template's root object or a component on that root,
// a config asset, an asset of a registered kind); null when there is none or it is not a T.
Object* Load(std::string_view path, const TypeInfo& type);
template <class T> T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, T::StaticType()));
}
// The same, completing on the next frame.
AsyncOperation LoadAsync(std::string_view path, const TypeInfo& type);
template <class T> ResourceRequest<T> LoadAsync(std::string_view path) {
    return ResourceRequest<T>(LoadAsync(path, T::StaticType()));
}
// Forgets every loaded asset; templates are destroyed, copies made from them stay.
void UnloadAll();

// ---- Checking: reads a content file (its name under the folder, extension included, for example
// "Scenes/GameProd.json") as the game would and throws AssetError if it is broken. No hook runs.
void Verify(std::string_view file);

// ---- Other kinds of asset file, by extension (".png"): `load` makes the asset from the file.
using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file)>;
void RegisterLoader(std::string extension, Loader load);
// Whether files with this extension can be read (".json", or a registered kind).
bool CanRead(std::string_view extension);

} // namespace Engine::Resources
