// The project settings name the game's layers before any content that uses them is read.
#include "TestFiles.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds this fixture anew for each test, so a settings file written by one test is not
// in the folder of the next.
class ProjectSettingsTest : public ::testing::Test {
protected:
    // The layers text is pasted in unquoted, so it must be a complete JSON array. The call also
    // points the resource root at the folder, which has to happen before Apply looks for the file.
    void Write(const std::string& layers) {
        TestFiles::WriteFile(
            folder.Path() / "ProjectSettings.json",
            R"({"class": "Engine.ProjectSettings", "productName": "Game", )"
            R"("applicationIdentifier": "com.studio.game", "storeAddress": "https://store.test", )"
            R"("layers": )" +
                layers + "}");
        Engine::Resources::Root(folder.Path());
    }
    Engine::Runtime runtime;
    TestFiles::TempFolder folder;
};

TEST_F(ProjectSettingsTest, DefinesItsLayersAndNamesTheProductAndItsStorePage) {
    Write(R"([{"index": 12, "name": "crate"}])");
    const Engine::ProjectSettings* settings = Engine::ProjectSettings::Apply();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->productName, "Game");
    EXPECT_EQ(settings->applicationIdentifier, "com.studio.game");
    EXPECT_EQ(settings->storeAddress, "https://store.test");
    EXPECT_EQ(Engine::LayerMask::NameToLayer("crate"), 12);
}

TEST_F(ProjectSettingsTest, AMissingFileDefinesNothing) {
    // Write, which would set the root, is not called here. An absent file gives null, where a bad
    // layer gives an AssetError.
    Engine::Resources::Root(folder.Path());
    EXPECT_EQ(Engine::ProjectSettings::Apply(), nullptr);
}

class BuiltInLayer : public ProjectSettingsTest, public ::testing::WithParamInterface<const char*> {};
TEST_P(BuiltInLayer, OrAnUnnamedOneIsRefused) {
    Write(GetParam());
    EXPECT_THROW(Engine::ProjectSettings::Apply(), Engine::AssetError);
}
// Indices 0 and 7 are refused despite having a name, 32 lies past the last bit of a 32-bit mask (0
// to 31), and 9 fails for its empty name.
INSTANTIATE_TEST_SUITE_P(Layers, BuiltInLayer,
                         ::testing::Values(R"([{"index": 0, "name": "x"}])", R"([{"index": 7, "name": "x"}])",
                                           R"([{"index": 32, "name": "x"}])",
                                           R"([{"index": 9, "name": ""}])"));

} // namespace
