// The game's quality levels, drawn: Low (half resolution, no shadows) against High (full
// resolution, shadows), with the shipped quality configuration on an offscreen window.
#include "QualityFixture.h"

#include "engine/render/Picture.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include <fstream>

namespace {

using namespace TestSupport;
using Quarvin::GameGraphics::Quality;

// Both are even, so halving gives whole pixels, 80 by 120.
constexpr int Width = 160, Height = 240;

// Renders two subjects with one camera, stripes that show resolution and a cube that shows
// shadows, and reduces each picture to a few brightness figures. The stripes hang at height 500,
// so neither view takes in the other's subject.
class QualityPicture : public QualityTest {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        std::ifstream shipped(std::string(TANKMERGE_ASSETS) + "/Configs/QualityConfig.json");
        Load(Engine::Json::parse(shipped).at("qualitySettingsDict"));
        camera = MainCamera();
        camera->clearFlags(Engine::CameraClearFlags::SolidColor);
        // Black marks whatever was not drawn, so a blank picture has a mean of 0 and not the 0.5
        // expected of the stripes.
        camera->backgroundColor({0, 0, 0, 1});
        BuildStripes();
        BuildShadowScene();
    }
    // The renderer is declared before the texture and materials and would otherwise be destroyed
    // after them; the reset here ends it while they still exist.
    void TearDown() override { renderer.reset(); }

    // A screen-sized quad of one-pixel black and white columns, high above the ground, facing an
    // orthographic view one unit to the pixel.
    void BuildStripes() {
        // At full size a pixel centre meets a column centre and reads pure black or white. At half
        // size pixel i is centred at column position 2i + 1, the border of two columns, where
        // bilinear filtering mixes them to grey.
        stripes.filterMode(Engine::FilterMode::Bilinear);
        stripes.wrapMode(Engine::TextureWrapMode::Clamp);
        for (int x = 0; x < Width; ++x)
            stripes.SetPixel(x, 0, x % 2 ? Engine::Color::White() : Engine::Color::Black());
        // Unlit, so the sun cannot change the brightness of the stripes.
        Engine::Material* m = Paint(Engine::Color::White(), false);
        m->mainTexture(&stripes);
        stripesQuad = Shape("Quad", m, {0, 500, 5}, {Width, Height, 1});
    }
    // Grey ground and a cube under a low sun from the west, seen from above and behind.
    void BuildShadowScene() {
        sun = Engine::GameObject::Create("Sun");
        // Pitched 60 degrees and turned to the east, the light gives a cube one unit tall a shadow
        // of 1 / tan 60, about 0.58, reaching from its side at x = 0.5 to about x = 1.08.
        sun->transform().eulerAngles({60, 90, 0});
        sun->AddComponent<Engine::Light>()->color(Engine::Color::White());
        ground = Shape("Plane", Paint({0.5f, 0.5f, 0.5f, 1}, true), {0, 0, 0});
        cube = Shape("Cube", Paint({0.5f, 0.5f, 0.5f, 1}, true), {0, 0.5f, 0});
    }

    // The striped quad's picture: the mean difference of neighbouring pixels along its middle row.
    float Detail() {
        camera->orthographic(true);
        // The size is half the view's height: 120 units up and down over 240 pixels makes one unit
        // to the pixel.
        camera->orthographicSize(Height / 2.0f);
        camera->transform().position({0, 500, 0});
        camera->transform().eulerAngles({0, 0, 0});
        const auto image = NextFrame(runtime);
        float sum = 0;
        // Leaves 20 pixels at either edge and compares 120 neighbouring pairs, x from 20 to 139,
        // which matches the divisor Width - 40.
        for (int x = 20; x < Width - 20; ++x)
            sum += Distance(image->GetPixel(x, Height / 2), image->GetPixel(x + 1, Height / 2));
        // A second result, left in a member that the next call overwrites, so the caller copies it
        // after each measurement.
        stripesMean = Brightness(Mean(*image, 20, 100, Width - 20, 140));
        return sum / (Width - 40);
    }
    // The ground east of the cube (where its shadow falls) against open ground, in brightness.
    std::pair<float, float> ShadowAndOpen() {
        camera->orthographic(false);
        camera->transform().position({0, 6, -6});
        camera->transform().eulerAngles({45, 0, 0});
        const auto image = NextFrame(runtime);
        auto at = [&](const Engine::Vector3& world) {
            // Projects through the camera's present pose, so the point fits the image only while
            // the camera stays where that frame was drawn.
            const Engine::Vector3 p = camera->WorldToScreenPoint(world);
            return Brightness(Mean(*image, int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2));
        };
        // The first point lies in the middle of the shadow, the second on open ground to the west,
        // away from it.
        return {at({0.8f, 0, 0}), at({-1.5f, 0, -1})};
    }

    // The vector owns the materials through pointers, so the raw pointer returned stays valid when
    // later calls make the vector grow.
    Engine::Material* Paint(Engine::Color color, bool lit) {
        materials.push_back(std::make_unique<Engine::Material>());
        materials.back()->color(color);
        materials.back()->lit(lit);
        return materials.back().get();
    }
    Engine::MeshRenderer* Shape(const char* primitive, Engine::Material* material, Engine::Vector3 position,
                                Engine::Vector3 scale = Engine::Vector3(1)) {
        Engine::GameObject* go = Engine::GameObject::Create(primitive);
        go->transform().position(position);
        go->transform().localScale(scale);
        go->AddComponent<Engine::MeshFilter>()->primitive(primitive);
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->sharedMaterial(material);
        return r;
    }

    std::unique_ptr<Engine::RenderSystem> renderer;
    Engine::Camera* camera = nullptr;
    Engine::Texture2D stripes{Width, 1};
    std::vector<std::unique_ptr<Engine::Material>> materials;
    Engine::MeshRenderer* stripesQuad = nullptr;
    Engine::MeshRenderer* ground = nullptr;
    Engine::MeshRenderer* cube = nullptr;
    Engine::GameObject* sun = nullptr;
    float stripesMean = 0;
};

TEST_F(QualityPicture, LowDrawsTheSceneAtHalfResolutionWithoutShadowsAndHighAtFullWithThem) {
    // Stored before InitManager, so the test starts at Low whatever the device score is.
    Engine::PlayerPrefs::SetInt(Quarvin::GameGraphics::QualityManager::QualityFileName,
                                static_cast<int>(Quality::Low));
    manager->InitManager();
    runtime.Step();

    const float lowDetail = Detail();
    const float lowMean = stripesMean;
    const auto [lowShadow, lowOpen] = ShadowAndOpen();
    manager->SetQuality(Quality::High);
    const float highDetail = Detail();
    const float highMean = stripesMean;
    const auto [highShadow, highOpen] = ShadowAndOpen();

    EXPECT_GT(highDetail, 0.8f) << "every column shows at full resolution";
    EXPECT_LT(lowDetail, 0.2f) << "at half resolution the columns melt into grey";
    // A picture with nothing in it would also have no detail, so the mean has to show that the
    // stripes were drawn.
    EXPECT_NEAR(lowMean, 0.5f, 0.1f) << "the scene is drawn at Low, only coarser";
    EXPECT_NEAR(highMean, 0.5f, 0.1f);
    EXPECT_LT(highShadow, highOpen * 0.75f) << "High draws the cube's shadow";
    EXPECT_NEAR(lowShadow, lowOpen, 0.04f) << "Low draws none";
    // Rules out that the shadow figures differ merely because one level draws the whole ground
    // darker.
    EXPECT_NEAR(lowOpen, highOpen, 0.04f) << "the sunlit ground looks the same at both levels";
}

} // namespace
