/*
 * Turns a resource path into one file, reads it as a config asset, a template or a registered
 * loader's asset, and caches the result under the path. Load checks the path, takes the stored
 * asset from LoadAny and narrows it to the requested type with Match. A file that refers to others
 * re-enters LoadAny while it is being read, and the stack of paths in `loading` lets such loops be
 * refused. All of this shares the one State returned by Content(). Scene files go through
 * StageObjectsFile instead, which reads them afresh each time and caches only the assets they use.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Json.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Serialization.h"
#include "engine/assets/detail/Content.h"
#include "engine/assets/detail/ObjectReader.h"
#include "engine/assets/detail/OperationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Ends the object's life in the engine before its memory is freed. Templates do not come this way:
// their entries own nothing and Forget destroys them.
struct DestroyAndDelete {
    void operator()(Object* object) const {
        Object::DestroyImmediate(object);
        delete object;
    }
};
using OwnedAsset = std::unique_ptr<Object, DestroyAndDelete>;

struct Entry {
    Ref<Object> object; // a template's root, or the owned asset
    OwnedAsset owned;   // configs and assets of registered kinds
};

struct Located {
    std::filesystem::path file;
    std::string relative;                      // under the folder, with its extension
    // Points into State::loaders, where adding a loader may move the elements, so a Located is for
    // use at once and not for keeping.
    const Resources::Loader* loader = nullptr; // null for JSON
};

struct State {
    std::filesystem::path root;
    std::filesystem::path generated = ENGINE_GENERATED_CONTENT_DIR;
    Ref<GameObject> holder; // the inactive parent of every loaded template
    // Tells "never made" from "made and since destroyed", as `holder` is null in both cases.
    bool holderMade = false;
    std::unordered_map<std::string, Entry> assets;
    std::vector<std::string> loading; // paths being read now, innermost last
    std::vector<std::pair<std::string, Resources::Loader>> loaders;

    // Templates have no owning pointer and are destroyed by hand; clearing the map then destroys
    // the owned assets. The holder itself stays for the next templates.
    void Forget() {
        for (auto& [path, entry] : assets)
            if (auto* root = dynamic_cast<GameObject*>(entry.object.TryGet()); root && !entry.owned)
                Object::DestroyImmediate(root);
        assets.clear();
    }
};

State& Content() {
    static State state;
    // The templates went with the Runtime that held them, and what referred to them goes too.
    if (state.holderMade && !state.holder) {
        state.holderMade = false;
        state.assets.clear();
    }
    return state;
}

Transform& Holder(State& s) {
    // True on first use and again after an earlier holder was destroyed. The object is switched
    // off before it is handed out, so whatever is read under it has an inactive parent from the
    // start, and DontDestroyOnLoad keeps it through scene changes.
    if (!s.holder) {
        GameObject* holder = GameObject::Create("Resources");
        holder->SetActive(false);
        Runtime::Current().DontDestroyOnLoad(*holder);
        s.holder = Ref<GameObject>(holder);
        s.holderMade = true;
    }
    return s.holder->transform();
}

std::string Shown(const State& s, const std::string& relative) {
    std::filesystem::path root = s.root;
    // A root written with a trailing slash has an empty file name, so the slash is dropped first.
    // Both "/data/assets" and "/data/assets/" show "Tanks/Red.json" as "assets/Tanks/Red.json".
    // Generated files are shown under the assets folder's name too.
    if (!root.has_filename()) root = root.parent_path();
    return (root.filename() / relative).generic_string();
}

// Checks each part between slashes. "Tanks/Red" passes; "/Tanks", "Tanks/" and "Tanks//Red" fail
// on an empty part, and "Tanks/../Red" on "..".
bool PlainPath(std::string_view path) {
    if (path.empty()) return false;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        // Without the cast, bytes above 0x7F would be negative where char is signed and names with
        // non-ASCII letters would be refused as control characters.
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string PathRule(std::string_view path) {
    return "a plain resource path (relative, \"/\"-separated names, no \".\", \"..\", \"\\\" or \":\"), got "
           "\"" +
           std::string(path) + "\"";
}

// A link inside a content folder must not lead out of it.
bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    // Links are resolved in both paths before they are compared, for as much of each path as
    // exists.
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, error);
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    auto baseEnd = base.end();
    // A trailing slash adds an empty last element, which no file's path would match.
    if (!base.has_filename()) --baseEnd;
    // Compares whole names, not characters: with the base "/data/assets", "/data/assets/a.json" is
    // inside and "/data/assets2/a.json" is not.
    return std::mismatch(base.begin(), baseEnd, real.begin(), real.end()).first == baseEnd;
}

// Whether `file` is a regular file; a file system error other than its absence (a name too
// long, a loop of links, a folder that may not be read) is refused.
bool IsFile(const std::filesystem::path& file, const std::string& shown) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // not_a_directory means that a part of the path is itself a file, as when "Tanks/Red" is asked
    // for and "Tanks" is a file; that is plain absence as well.
    if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
        throw AssetError(shown + ": cannot be read: " + error.message());
    return std::filesystem::is_regular_file(status);
}

// Runs a read of the file shown as `shown`, turning what else it throws into its AssetError.
template <class Read> auto AtBoundary(const std::string& shown, Read read) {
    // An AssetError passes unchanged because it already names its file, which may be a nested one;
    // a second prefix would name the wrong place.
    try {
        return read();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        throw AssetError(shown + ": " + e.what());
    }
}

// The files that `path` names in one content folder, one per readable kind.
std::vector<Located> FindIn(const State& s, const std::filesystem::path& folder, std::string_view path) {
    // Collects every match instead of stopping at the first, so that Locate can refuse an
    // ambiguous path rather than let the order of loaders decide.
    std::vector<Located> found;
    auto consider = [&](const std::string& extension, const Resources::Loader* loader) {
        std::string relative = std::string(path) + extension;
        std::filesystem::path file = folder / relative;
        if (IsFile(file, Shown(s, relative))) found.push_back({std::move(file), std::move(relative), loader});
    };
    consider(".json", nullptr);
    for (const auto& [extension, loader] : s.loaders)
        consider(extension, &loader);
    return found;
}

// The assets folder first; what it lacks may be content the build made.
std::optional<Located> Locate(State& s, std::string_view path) {
    if (s.root.empty()) throw AssetError("no assets folder: set it with Resources::Root");
    const std::filesystem::path* folder = &s.root;
    std::vector<Located> found = FindIn(s, s.root, path);
    // The generated folder is searched only when the assets folder has no match of any kind, so a
    // file there hides a generated one of the same path. Two matches are therefore always in the
    // same folder.
    if (found.empty() && !s.generated.empty()) {
        folder = &s.generated;
        found = FindIn(s, s.generated, path);
    }
    if (found.empty()) return std::nullopt;
    if (found.size() > 1)
        throw AssetError("resource path \"" + std::string(path) + "\" names both " +
                         Shown(s, found[0].relative) + " and " + Shown(s, found[1].relative));
    if (!InsideFolder(*folder, found.front().file))
        throw AssetError(Shown(s, found.front().relative) + ": leads outside the assets folder");
    return found.front();
}

std::string ReadText(const std::filesystem::path& file, const std::string& shown) {
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The iterators read the buffer directly and set no state on reaching the end, so an empty
    // file is not taken for a failure: it gives empty text, and the parser then decides.
    if (!in) throw AssetError(shown + ": cannot be read");
    return text;
}

Json ParseFile(const std::filesystem::path& file, const std::string& shown) {
    std::string error;
    std::optional<Json> json = Serialization::Parse(ReadText(file, shown), error);
    if (!json) throw AssetError(shown + ": " + error);
    return std::move(*json);
}

// Declared ahead because the calls form a circle: LoadAny reads a file, and reading it can load
// further assets through LoadFrom.
Object* LoadAny(std::string_view path);

// A template is stored as its root, so a request for a GameObject gets the root and a request for
// a component type gets that component from the root alone, not from its children. Other assets
// must be of the requested type; a mismatch gives null.
Object* Match(Object* asset, const TypeInfo& type) {
    if (!asset) return nullptr;
    if (auto* root = dynamic_cast<GameObject*>(asset)) {
        if (GameObject::StaticType().IsA(type)) return root;
        return type.IsA(Component::StaticType()) ? root->GetComponent(type) : nullptr;
    }
    return asset->GetType().IsA(type) ? asset : nullptr;
}

// The paths being read, innermost last, while one lives.
class Reading {
public:
    Reading(State& s, std::string path) : _s(s) { _s.loading.push_back(std::move(path)); }
    // Runs on a throw as well; a path left behind by a failed read would make a later reference to
    // it look like a loop.
    ~Reading() { _s.loading.pop_back(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

private:
    State& _s;
};

// The files being read from the one at `path` down to the innermost: "A.json > B.json"; empty
// when `path` is not being read.
std::string LoadingChain(const State& s, std::string_view path) {
    // With X, A and B being read, the chain from A is "A.json > B.json": X led to A but is no part
    // of the loop.
    auto at = std::find(s.loading.begin(), s.loading.end(), path);
    std::string chain;
    for (; at != s.loading.end(); ++at)
        chain += (chain.empty() ? "" : " > ") + Shown(s, *at + ".json");
    return chain;
}

// The asset at `path`, met while reading another file (`how` says in what way: "referenced",
// "placed"): its own errors say where it was met from.
Object* LoadFrom(std::string_view path, ReadContext& context, std::string_view how) {
    if (!PlainPath(path)) context.Fail(PathRule(path));
    try {
        return LoadAny(path);
    } catch (const AssetError& e) {
        // Each file on the way adds its own note, so an error deep down lists the way back to the
        // outermost file.
        throw AssetError(std::string(e.what()) + " (" + std::string(how) + " from " + context.Where() + ")");
    }
}

// An {"asset": path} reference met while reading a file.
Object* LoadReferenced(std::string_view path, const TypeInfo& type, ReadContext& context) {
    // The loop has to be caught before LoadAny, since an asset enters the cache only after it is
    // fully read: A referring to B and B to A would otherwise recurse without end. A path that is
    // not plain is left to LoadFrom, which reports the path rule.
    if (PlainPath(path) && !LoadingChain(Content(), path).empty())
        context.Fail("a reference to \"" + std::string(path) +
                     "\", which is being loaded: assets cannot refer to each other in a loop");
    Object* asset = LoadFrom(path, context, "referenced");
    if (!asset)
        context.Fail("a reference to an existing asset, but there is no \"" + std::string(path) + "\"");
    Object* matched = Match(asset, type);
    if (!matched)
        context.Fail("a reference to a " + type.shortName + ", but the asset \"" + std::string(path) +
                     "\" is none and has none on its root");
    return matched;
}

// A {"template": path} entry met while reading a file of objects.
const GameObject& LoadPlaced(std::string_view path, ReadContext& context) {
    const State& s = Content();
    // If A places B and B places A, the message ends in "A.json > B.json > A.json".
    if (PlainPath(path))
        if (std::string chain = LoadingChain(s, path); !chain.empty())
            context.Fail("a template that does not place itself, but \"" + std::string(path) +
                         "\" is being read: " + chain + " > " + Shown(s, std::string(path) + ".json"));
    Object* asset = LoadFrom(path, context, "placed");
    if (!asset) context.Fail("a template to place, but there is no \"" + std::string(path) + "\"");
    // Only a template can be placed; config assets and most loaders' assets are no GameObject and
    // are refused by their type's name.
    auto* root = dynamic_cast<GameObject*>(asset);
    if (!root)
        context.Fail("a template to place, but \"" + std::string(path) + "\" is a " +
                     asset->GetType().shortName);
    return *root;
}

class ConfigReader final : public ReadContext {
public:
    explicit ConfigReader(std::string file) : ReadContext(std::move(file), UnknownKeys::Refuse) {}
    Object* LoadAsset(std::string_view path, const TypeInfo& type) override {
        return LoadReferenced(path, type, *this);
    }
};

Entry ReadConfig(const Json& json, const std::string& shown, std::string name) {
    ConfigReader reader(shown);
    // The dereference relies on ReadEntry, which comes here only when the member exists.
    const Json& className = *json.find("class");
    const TypeInfo* type = className.is_string() ? Types::Find(className.get<std::string>()) : nullptr;
    {
        // While it lives, an error is placed at "class"; the block ends before the fields are
        // read, so their errors get their own places.
        ReadContext::Step step(reader, "class");
        if (!type || !type->IsA(ScriptableObject::StaticType()) || !type->factory)
            reader.Fail("the name of a config asset class (a registered ScriptableObject that can be made)",
                        className);
    }
    // Ownership moves to the destroying deleter before any field is read, so a field that fails to
    // read also ends the half-filled asset properly.
    OwnedAsset asset(type->factory().release());
    asset->Name(std::move(name));
    // dynamic_cast to void* gives the start of the whole object, which is what a reader that knows
    // only the type's description needs; the Object pointer may address a base part elsewhere.
    // "class" is listed as known, since unknown members are refused and it is no field.
    reader.ReadFields(json, dynamic_cast<void*>(asset.get()), *type, {"class"});
    Entry entry;
    entry.object = Ref<Object>(asset.get());
    entry.owned = std::move(asset);
    return entry;
}

std::vector<GameObject*> ReadObjects(const Json& json, const std::string& shown, Transform& parent) {
    Detail::ObjectReader reader(shown, LoadReferenced, LoadPlaced);
    if (!json.is_object() || !json.contains("objects")) reader.Fail("an object with \"objects\"", json);
    // Refuses members beside "objects", so a misspelt one is reported rather than ignored.
    reader.CheckMembers(json, {"objects"});
    ReadContext::Step step(reader, "objects");
    return reader.ReadAll(*json.find("objects"), parent);
}

Entry ReadTemplate(State& s, const Json& json, const std::string& shown) {
    std::vector<GameObject*> roots = ReadObjects(json, shown, Holder(s));
    // None is refused like several. The roots already hang under the shared holder, so they are
    // destroyed before the throw; otherwise a refused file would leave them there.
    if (roots.size() != 1) {
        for (GameObject* root : roots)
            Object::DestroyImmediate(root);
        throw AssetError(shown + ": /objects: expected a template's one root object, got " +
                         std::to_string(roots.size()));
    }
    return Entry{Ref<Object>(roots.front()), nullptr};
}

std::string LastPart(std::string_view path) {
    // "Tanks/Red" gives "Red". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
    // whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

Entry ReadEntry(State& s, const Located& at, std::string_view path, const std::string& shown) {
    if (at.loader) {
        std::unique_ptr<Object> made = (*at.loader)(at.file);
        if (!made) throw AssetError(shown + ": its loader made nothing of it");
        // The asset is named after its path, as a config asset is, whatever name the loader gave
        // it.
        made->Name(LastPart(path));
        Entry entry;
        entry.object = Ref<Object>(made.get());
        entry.owned = OwnedAsset(made.release());
        return entry;
    }
    const Json json = ParseFile(at.file, shown);
    // "class" is tested first, so a file with both members is read as a config asset.
    if (json.is_object() && json.contains("class")) return ReadConfig(json, shown, LastPart(path));
    if (json.is_object() && json.contains("objects")) return ReadTemplate(s, json, shown);
    throw AssetError(
        shown + ": /: expected an object with \"objects\" (a template) or \"class\" (a config asset), got " +
        (json.is_object() ? std::string("an object without either") : json.dump().substr(0, 60)));
}

Entry LoadFile(State& s, const Located& at, std::string_view path) {
    const std::string shown = Shown(s, at.relative);
    return AtBoundary(shown, [&] { return ReadEntry(s, at, path, shown); });
}

// The asset as stored (a template's root or the asset itself); null when there is none.
Object* LoadAny(std::string_view path) {
    State& s = Content();
    const std::string key(path);
    // The cache is asked before the disk, so a change to a file is not seen until the assets are
    // forgotten or the object is destroyed.
    if (auto it = s.assets.find(key); it != s.assets.end()) {
        if (Object* object = it->second.object.TryGet()) return object;
        s.assets.erase(it); // destroyed by someone: read it again
    }
    std::optional<Located> located = Locate(s, path);
    // Absence is not remembered: a file added later is found by the next call.
    if (!located) return nullptr;
    Reading reading(s, key);
    // Reading may add other assets to the map, so the lookup above is not reused and the entry is
    // added only afterwards. If the read throws, nothing is cached and the next call tries again.
    Entry entry = LoadFile(s, *located, path);
    // Taken before the entry is moved into the map.
    Object* object = entry.object.TryGet();
    s.assets.emplace(key, std::move(entry));
    return object;
}

} // namespace

namespace Resources {

void Root(std::filesystem::path folder) {
    State& s = Content();
    // Cached paths stand for files of the old folder, so they go before it changes. This destroys
    // the loaded assets; pointers from earlier loads must not be used afterwards.
    s.Forget();
    s.root = std::move(folder);
}

const std::filesystem::path& Root() {
    return Content().root;
}

void GeneratedRoot(std::filesystem::path folder) {
    State& s = Content();
    // All assets are forgotten, not just generated ones, as the cache does not record which folder
    // an asset came from.
    s.Forget();
    s.generated = std::move(folder);
}

const std::filesystem::path& GeneratedRoot() {
    return Content().generated;
}

Object* Load(std::string_view path, const TypeInfo& type) {
    Detail::CheckResourcePath(path);
    // Null covers both a missing file and an asset of another type; a file that cannot be read
    // properly throws.
    return Match(LoadAny(path), type);
}

AsyncOperation LoadAsync(std::string_view path, const TypeInfo& type) {
    // Checked here so that a bad path throws at the call and not later from the operation.
    Detail::CheckResourcePath(path);
    // The path is copied because the caller's text may be gone when the read runs. `type` is held
    // by reference and has to live until then.
    return Detail::RunLater([path = std::string(path), &type] { return Load(path, type); });
}

void UnloadAll() {
    Content().Forget();
}

void Verify(std::string_view file) {
    const std::string name(file);
    const std::size_t dot = name.rfind('.');
    // The dot must be in the last part. In "a.b/c" it is at 1 and the last part starts at 4, so
    // there is no extension; without a slash the part starts at 0.
    if (dot == std::string::npos || dot < name.rfind('/') + 1)
        throw AssetError(name + ": a content file needs an extension");
    const std::string path = name.substr(0, dot), extension = name.substr(dot);
    Detail::CheckResourcePath(path);
    // A scene may have several roots, which LoadAny would refuse as a template. It is read into a
    // staging object that is destroyed at once, so only errors come out of it.
    if (extension == ".json" && path.starts_with("Scenes/")) {
        Object::DestroyImmediate(Detail::StageObjectsFile(path).staging);
        return;
    }
    State& s = Content();
    if (!CanRead(extension))
        throw AssetError(Shown(s, name) + ": no loader reads \"" + extension + "\" files");
    if (!LoadAny(path)) throw AssetError(Shown(s, name) + ": no such file");
}

bool CanRead(std::string_view extension) {
    const auto& loaders = Content().loaders;
    auto known = [&](const auto& loader) { return loader.first == extension; };
    return extension == ".json" || std::any_of(loaders.begin(), loaders.end(), known);
}

void RegisterLoader(std::string extension, Loader load) {
    State& s = Content();
    auto same = [&](const auto& loader) { return loader.first == extension; };
    // Registering an extension again replaces its loader, but assets already cached stay as they
    // are. The extension carries its dot, since FindIn appends it to the path unchanged.
    if (auto it = std::find_if(s.loaders.begin(), s.loaders.end(), same); it != s.loaders.end())
        it->second = std::move(load);
    else
        s.loaders.emplace_back(std::move(extension), std::move(load));
}

} // namespace Resources

namespace Detail {

void CheckResourcePath(std::string_view path) {
    if (!PlainPath(path)) throw AssetError("expected " + PathRule(path));
}

StagedObjects StageObjectsFile(std::string_view path) {
    CheckResourcePath(path);
    State& s = Content();
    const std::string relative = std::string(path) + ".json";
    const std::string shown = Shown(s, relative);
    if (s.root.empty()) throw AssetError("no assets folder: set it with Resources::Root");
    // Only the assets folder is looked at; the generated folder is no fallback here, unlike in
    // Locate.
    const std::filesystem::path file = s.root / relative;
    if (!IsFile(file, shown)) throw AssetError(shown + ": no such file");
    if (!InsideFolder(s.root, file)) throw AssetError(shown + ": leads outside the assets folder");
    const Json json = ParseFile(file, shown);
    Reading reading(s, std::string(path)); // a template that it places cannot place it again
    StagedObjects staged;
    // The objects are read under a staging parent below the inactive holder. On success the caller
    // has the staging object and must dispose of it, as Verify does.
    staged.staging = GameObject::Create(std::string(path), &Holder(s));
    try {
        staged.roots =
            AtBoundary(shown, [&] { return ReadObjects(json, shown, staged.staging->transform()); });
    } catch (...) {
        // Takes along the objects read so far, which were made under it, so a failed read leaves
        // nothing under the holder.
        Object::DestroyImmediate(staged.staging);
        throw;
    }
    return staged;
}

} // namespace Detail
} // namespace Engine
