#pragma once
// Scenes by name: Scenes/<name>.json under the assets folder, a file of objects (see Resources.h)
// with any number of roots. Loading a scene replaces every loaded scene:
// 1. the file is read first; a broken or missing one is refused with an AssetError and the
//    loaded scenes stay as they are;
// 2. the objects of the old scenes are destroyed (OnDisable, OnDestroy), except those kept across
//    loads (DontDestroyOnLoad);
// 3. the new scene becomes the active one and its objects are made; Awake and OnEnable run once
//    all of them exist, Start before their first Update.
// Start-up opens the boot scene with LoadScene before the first frame; the game loads the next
// ones with LoadSceneAsync.
#include "engine/assets/AsyncOperation.h"
#include "engine/core/Fwd.h"

#include <string_view>

namespace Engine::SceneManager {

// Replaces the loaded scenes at once. Outside frames only: inside one it would destroy the very
// behaviour that asks (InvalidOperationException).
Scene& LoadScene(std::string_view name);
// Replaces the loaded scenes in the Timers phase of the next frame; a broken file fails the
// operation with its AssetError.
AsyncOperation LoadSceneAsync(std::string_view name);

} // namespace Engine::SceneManager
