/*
 * Checks how the image effects redirect the main camera into a texture whose size follows the
 * chosen quality, with a second camera under the quality manager beside it. Start stores a
 * quality, loads the scene, starts the manager and runs one frame; a test then changes the
 * quality, the window or the main camera and reads the target texture and the shader globals. A
 * quality change swaps the texture at once, while the globals follow with the next frame. A null
 * target means that the main camera draws straight to the screen.
 */
#include "QualityFixture.h"

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

namespace {

using namespace TestSupport;
using Quarvin::GameGraphics::Quality;

// A phone-sized screen on the null renderer, which still runs the cameras' pre-render calls.
class ImageEffectsTest : public QualityTest {
protected:
    // The sizes expected in the tests below derive from this 1080 by 2340 screen.
    std::unique_ptr<Engine::RenderSystem> renderer = Engine::RenderSystem::OpenNull(1080, 2340);

    // The quality is stored before the manager starts so that it is the one in force from the
    // beginning. The closing Step runs the pre-render calls, without which the texture would not
    // yet be known to the shaders.
    void Start(Quality quality) {
        Engine::PlayerPrefs::SetInt(Quarvin::GameGraphics::QualityManager::QualityFileName,
                                    static_cast<int>(quality));
        Load();
        manager->InitManager();
        runtime.Step();
    }
    Engine::RenderTexture* Target() const { return MainCamera()->targetTexture(); }
    // Found by position, as the manager's first child, so another child placed before it would
    // break this lookup.
    Engine::Camera* QualityCamera() const {
        return manager->gameObject().transform().GetChild(0)->gameObject().GetComponent<Engine::Camera>();
    }
};

struct SizeCase {
    Quality quality;
    int width, height;
};
// GoogleTest picks this up to print a failing case as 540x1170 instead of as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}
class TextureSize : public ImageEffectsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(TextureSize, FollowsTheDownsampleAndIsPublishedToTheShaders) {
    Start(GetParam().quality);
    Engine::RenderTexture* texture = Target();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), GetParam().width);
    EXPECT_EQ(texture->height(), GetParam().height);
    EXPECT_EQ(texture->Name(), "Main Camera RT");
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_GE(texture->antiAliasing(), 1);
    EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Bilinear);
    EXPECT_EQ(Engine::Graphics::GetGlobalTexture("_InputSampler0"), texture);
    // The vector holds the width in x and one over the height in w, for example 1/1170 at Medium.
    const Engine::Vector4 size = Engine::Graphics::GetGlobalVector("_InputSampler0Size");
    EXPECT_FLOAT_EQ(size.x, static_cast<float>(GetParam().width));
    EXPECT_FLOAT_EQ(size.w, 1.0f / static_cast<float>(GetParam().height));
    EXPECT_EQ(QualityCamera()->cullingMask(), 0) << "the quality camera draws no objects";
    EXPECT_EQ(QualityCamera()->clearFlags(), Engine::CameraClearFlags::Nothing);
    // Cameras are drawn in order of depth, so the quality camera comes after the main one, once
    // the texture has been filled.
    EXPECT_GT(QualityCamera()->depth(), MainCamera()->depth());
}
// High keeps the full size, Medium halves both sides and Low quarters them: 2340 / 4 = 585. Ultra
// is left to the next test, as it has no texture at all.
INSTANTIATE_TEST_SUITE_P(Downsample, TextureSize,
                         ::testing::Values(SizeCase{Quality::High, 1080, 2340},
                                           SizeCase{Quality::Medium, 540, 1170},
                                           SizeCase{Quality::Low, 270, 585}));

TEST_F(ImageEffectsTest, AQualityWithoutPostProcessingSwitchesThemOffUntilOneWithItComes) {
    Start(Quality::Ultra);
    ImageEffects* effects = Effects();
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(effects->enabled());
    EXPECT_FALSE(QualityCamera()->enabled());
    EXPECT_EQ(Target(), nullptr) << "the main camera draws straight to the screen";
    // No frame runs between the changes here: SetQuality itself switches the effects, the camera
    // and the texture.
    manager->SetQuality(Quality::Medium);
    EXPECT_TRUE(effects->enabled());
    EXPECT_TRUE(QualityCamera()->enabled());
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->width(), 540);
    manager->SetQuality(Quality::Ultra);
    EXPECT_EQ(Target(), nullptr);
    manager->SetQuality(Quality::High);
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->width(), 1080);
}

TEST_F(ImageEffectsTest, EachQualityChangeRebuildsTheTextureAtTheNewSize) {
    Start(Quality::Low);
    manager->SetQuality(Quality::Medium);
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->width(), 540);
    // The new texture exists already, but publishing it waits for a frame; until then the shaders
    // see none rather than a stale one.
    EXPECT_EQ(Engine::Graphics::GetGlobalTexture("_InputSampler0"), nullptr) << "the old texture is gone";
    runtime.Step();
    EXPECT_EQ(Engine::Graphics::GetGlobalTexture("_InputSampler0"), Target());
}

TEST_F(ImageEffectsTest, TheTextureFollowsAResizedWindow) {
    Start(Quality::Medium);
    Engine::Screen::SetResolution(800, 1200);
    // The resize is noticed during a frame, not in SetResolution. Medium then halves 800 by 1200
    // to 400 by 600.
    runtime.Step();
    ASSERT_NE(Target(), nullptr);
    EXPECT_EQ(Target()->width(), 400);
    EXPECT_EQ(Target()->height(), 600);
}

TEST_F(ImageEffectsTest, TheQualityCameraFollowsTheMainCamera) {
    Start(Quality::High);
    MainCamera()->transform().position({1, 9, -9});
    MainCamera()->transform().eulerAngles({40, 10, 0});
    runtime.Step();
    const Engine::Transform& follower = QualityCamera()->transform();
    EXPECT_NEAR(glm::distance(follower.position(), Engine::Vector3(1, 9, -9)), 0, 1e-4);
    // A rotation and its negated quaternion are the same, hence the absolute value.
    EXPECT_NEAR(glm::abs(glm::dot(follower.rotation(), MainCamera()->transform().rotation())), 1, 1e-5);
}

TEST_F(ImageEffectsTest, TheyWaitForTheQualityContract) {
    Load();
    // Disabled before the new effects are added, so these start while there is no quality contract
    // to find.
    manager->enabled(false);
    Engine::GameObject* camera = Engine::GameObject::Create("Late quality camera");
    camera->AddComponent<Engine::Camera>();
    ImageEffects* effects = camera->AddComponent<ImageEffects>();
    runtime.Step();
    EXPECT_EQ(effects->qualityManager, nullptr);
    EXPECT_EQ(Target(), nullptr);
    manager->enabled(true);
    // Checked without a Step: enabling the manager is enough to hand it to the waiting effects and
    // give the main camera its texture.
    EXPECT_EQ(effects->qualityManager, manager);
    ASSERT_NE(Target(), nullptr) << "no quality chosen yet: drawn at the screen's size";
    EXPECT_EQ(Target()->width(), 1080);
}

TEST_F(ImageEffectsTest, RemovingThemGivesTheScreenBackToTheMainCamera) {
    Start(Quality::Medium);
    ASSERT_NE(Target(), nullptr);
    // Counted beforehand so that exactly one listener, that of the removed effects, can be seen to
    // go.
    const std::size_t listeners = manager->OnQualityChanged().Count();
    Engine::Object::DestroyImmediate(Effects());
    EXPECT_EQ(Target(), nullptr);
    EXPECT_EQ(manager->OnQualityChanged().Count(), listeners - 1);
    // A listener left behind would build a new texture on this change.
    manager->SetQuality(Quality::High);
    EXPECT_EQ(Target(), nullptr);
}

} // namespace
