/*
 * Checks how ScriptableSingleton comes by its one instance: made with default values when there is
 * no asset, or filled from a JSON asset under the resources root. The fixture writes such an asset
 * into a temporary folder and points the global resources root at it, so the old root has to be
 * put back after each test. Both settings classes count their OnCreate calls, which lets the tests
 * tell a made instance from a loaded one.
 */
#include "FrameworkFixture.h"

#include "engine/assets/Resources.h"
#include "framework/studio/ScriptableSingleton.h"

#include <filesystem>
#include <fstream>

namespace Fixtures {

// Settings without an asset of their own.
class DefaultSettings final : public ScriptableSingleton<DefaultSettings> {
    ENGINE_TYPE(DefaultSettings, ScriptableSingleton<DefaultSettings>)
public:
    DefaultSettings() = default;
    int value = 3;
    int creations = 0;

protected:
    void OnCreate() override { ++creations; }
};

// Settings read from the asset named after the class.
class StoredSettings final : public ScriptableSingleton<StoredSettings> {
    ENGINE_TYPE(StoredSettings, ScriptableSingleton<StoredSettings>)
public:
    static void Describe(Engine::TypeBuilder<StoredSettings>& type) {
        type.Field("value", &StoredSettings::value);
    }
    StoredSettings() = default;
    int value = 3;
    // Stays 0 when the instance comes from the asset, because loading does not go through
    // OnCreate.
    int creations = 0;

protected:
    void OnCreate() override { ++creations; }
};

} // namespace Fixtures

ENGINE_REGISTER(Fixtures::DefaultSettings);
ENGINE_REGISTER(Fixtures::StoredSettings);

namespace {

class ScriptableSingletonTest : public TestSupport::FrameworkTest {
protected:
    ScriptableSingletonTest() : _previousRoot(Engine::Resources::Root()) {
        // Clears what an aborted earlier run may have left behind.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the root points to its folder.
        std::ofstream(_folder / "StoredSettings.json")
            << R"({"class": "Fixtures.StoredSettings", "value": 7})";
        Engine::Resources::Root(_folder);
    }
    ~ScriptableSingletonTest() override {
        // The root goes back first, so it does not name a folder that is already deleted.
        Engine::Resources::Root(_previousRoot);
        std::filesystem::remove_all(_folder);
    }

private:
    std::filesystem::path _previousRoot;
    std::filesystem::path _folder = std::filesystem::path(testing::TempDir()) / "scriptable-singleton";
};

TEST_F(ScriptableSingletonTest, WithoutAnAssetTheDefaultsAreMadeOnce) {
    Fixtures::DefaultSettings* settings = Fixtures::DefaultSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->value, 3);
    EXPECT_EQ(settings->creations, 1);
    EXPECT_EQ(Fixtures::DefaultSettings::Instance(), settings);
    EXPECT_EQ(settings->creations, 1);
    EXPECT_TRUE(log.Entries().empty()) << "the warning goes through the silent studio logger";
}

TEST_F(ScriptableSingletonTest, TheAssetNamedAfterTheClassIsLoaded) {
    Fixtures::StoredSettings* settings = Fixtures::StoredSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // 7 comes from the JSON; the member initialiser alone would give 3.
    EXPECT_EQ(settings->value, 7);
    EXPECT_EQ(settings->creations, 0);
    EXPECT_EQ(Fixtures::StoredSettings::Instance(), settings);
}

} // namespace
