// Content the build makes lives outside the assets folder and is found after it.
#include "TestFiles.h"
#include "TestTypes.h"

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

using AssetsTest::TurretConfig;
namespace Resources = Engine::Resources;

// Points the two content roots at separate temporary folders, so that a test decides which of them
// holds a file.
class GeneratedContent : public ::testing::Test {
protected:
    GeneratedContent() {
        Resources::Root(assets.Path());
        Resources::GeneratedRoot(generated.Path());
    }
    // The root is shared by the whole process. This body runs before the members are destroyed, so
    // the root no longer names the temporary folder when that goes.
    ~GeneratedContent() override { Resources::GeneratedRoot(TANKMERGE_GENERATED); }
    // The file has the same name in either folder; the count is what tells which one was read.
    static void Write(const TestFiles::TempFolder& folder, int count) {
        TestFiles::WriteFile(folder.Path() / "Turret.json",
                             R"({"class": "AssetsTest.TurretConfig", "count": )" + std::to_string(count) +
                                 "}");
    }
    Engine::Runtime runtime;
    TestFiles::TempFolder assets, generated;
};

TEST_F(GeneratedContent, IsFoundWhenTheAssetsFolderLacksIt) {
    Write(generated, 7);
    const TurretConfig* config = Resources::Load<TurretConfig>("Turret");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->count, 7);
}

TEST_F(GeneratedContent, NeverHidesTheAssetsFolder) {
    Write(assets, 1);
    Write(generated, 7);
    ASSERT_NE(Resources::Load<TurretConfig>("Turret"), nullptr);
    EXPECT_EQ(Resources::Load<TurretConfig>("Turret")->count, 1);
}

TEST_F(GeneratedContent, TheBuildsSoundsAreThere) {
    // Replaces the empty temporary folder set by the constructor with the folder the build really
    // fills.
    Resources::GeneratedRoot(TANKMERGE_GENERATED);
    EXPECT_TRUE(std::filesystem::is_regular_file(Resources::GeneratedRoot() / "Sounds" / "click.wav"));
}

} // namespace
