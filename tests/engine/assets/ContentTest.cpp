// Every content file of the game is read as the game reads it, so that broken content fails here.
#include "engine/assets/AssetError.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(Content, EveryFileUnderAssetsLoads) {
    Engine::Runtime runtime;
    const fs::path root = TANKMERGE_ASSETS;
    Engine::Resources::Root(root);
    // The game's layers come first: the rest of the content names them.
    ASSERT_NE(Engine::ProjectSettings::Apply(), nullptr);
    int checked = 0;
    std::string unread;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with(".")) continue; // tool files such as .gitignore
        const std::string file = fs::relative(entry.path(), root).generic_string();
        // Kinds that no linked module reads yet (sounds until the audio module registers its loader).
        if (!Engine::Resources::CanRead(entry.path().extension().string())) {
            unread += " " + file;
            continue;
        }
        try {
            Engine::Resources::Verify(file);
            ++checked;
        } catch (const Engine::AssetError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(checked, 0);
    if (!unread.empty()) RecordProperty("unread", unread);
}

} // namespace
