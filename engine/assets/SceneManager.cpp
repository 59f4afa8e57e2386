/*
 * Swaps the loaded scenes for the objects of one file. Both entry points share one replacement
 * routine: one calls it directly, the other hands it to RunLater, which gives the caller an
 * operation to follow. The file is staged before any old scene is touched.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/detail/Content.h"
#include "engine/assets/detail/Copy.h"
#include "engine/assets/detail/OperationState.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace Engine::SceneManager {
namespace {

Scene& Replace(const std::string& name) {
    Detail::StagedObjects staged = Detail::StageObjectsFile("Scenes/" + name);
    // Destroys the staging object on every way out, exceptions included.
    struct Unstage {
        GameObject* staging;
        ~Unstage() { Object::DestroyImmediate(staging); }
    } unstage{staged.staging};

    Runtime& runtime = Runtime::Current();
    // Copied first, so creating and unloading scenes cannot disturb the walk over
    // runtime.Scenes().
    std::vector<Scene*> old;
    for (Scene* scene : runtime.Scenes())
        if (scene != &runtime.DontDestroyOnLoadScene()) old.push_back(scene);
    Scene& next = runtime.CreateScene(name);
    runtime.SetActiveScene(next);
    for (Scene* scene : old)
        runtime.UnloadScene(*scene);

    // Declared after `unstage`, so it ends first, while the staged originals still exist.
    Runtime::ActivationBatch batch;
    Detail::CopyHierarchies({staged.roots.begin(), staged.roots.end()}, nullptr);
    return next;
}

} // namespace

Scene& LoadScene(std::string_view name) {
    if (Runtime::Current().InFrame())
        throw InvalidOperationException(
            "LoadScene runs outside frames (at start-up); inside a frame use LoadSceneAsync");
    return Replace(std::string(name));
}

AsyncOperation LoadSceneAsync(std::string_view name) {
    Detail::CheckResourcePath(name);
    // The closure owns the name, as the caller's view may be gone when it runs.
    return Detail::RunLater([name = std::string(name)]() -> Object* {
        Replace(name);
        return nullptr;
    });
}

} // namespace Engine::SceneManager
