/*
 * Draws small scenes, reads each frame back as an image and compares the mean colour of patches
 * with values worked out by hand. Most tests use the Rendering fixture: they place shapes and set
 * up cameras, lights or settings, then call Frame and measure the result. Where a scene point must
 * be found on screen, the camera's own WorldToScreenPoint gives the pixel, so projection and
 * drawing are checked against each other. The last three tests do without the fixture and cover
 * shader globals, ambient light from the sky and the error for a capture with no screen.
 */
#include "Rendering.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"

#include <filesystem>
#include <unistd.h>

using namespace Engine;
using namespace TestSupport;

namespace {

// The numbers fit a screen 160 wide and 240 high. The lower edge at y = -0.5 is a quarter of the
// way up the 2 unit view, 0.25 x 240 = 60. The right edge at x = 0.6 is (0.6 + 0.667) / 1.333 =
// 0.95 of the way across, 0.95 x 160 = 152.
TEST_F(Rendering, AQuadFillsExactlyTheScreenRectangleItProjectsTo) {
    camera->orthographic(true);
    camera->orthographicSize(1);
    // A unit quad right of centre in a view 2 units high and 4/3 wide.
    Shape("Quad", Paint(Red), {0.1f, 0, 5});
    const auto image = Frame();
    ASSERT_EQ(image->width(), Width);
    ASSERT_EQ(image->height(), Height);
    const Vector3 low = camera->WorldToScreenPoint({-0.4f, -0.5f, 5}),
                  high = camera->WorldToScreenPoint({0.6f, 0.5f, 5});
    EXPECT_NEAR(low.y, 60, 0.5);
    EXPECT_NEAR(high.x, 152, 0.5);
    const int x0 = int(low.x), y0 = int(low.y), x1 = int(high.x), y1 = int(high.y);
    // Each patch keeps 2 pixels clear of the quad's edges, so rounding to whole pixels cannot mix
    // the two colours.
    EXPECT_TRUE(Near(Mean(*image, x0 + 2, y0 + 2, x1 - 2, y1 - 2), Red));
    EXPECT_TRUE(Near(Mean(*image, 0, 0, Width, y0 - 2), Black)) << "below";
    EXPECT_TRUE(Near(Mean(*image, 0, y1 + 2, Width, Height), Black)) << "above";
    EXPECT_TRUE(Near(Mean(*image, 0, 0, x0 - 2, Height), Black)) << "left: +x is to the right";
    EXPECT_TRUE(Near(Mean(*image, x1 + 2, 0, Width, Height), Black)) << "right";
    EXPECT_EQ(renderer->LastFrame().renderers, 1);

    camera->transform().eulerAngles({0, 180, 0}); // now it looks away
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
    // A black centre alone could also come from a quad that was submitted but not visible; the
    // count shows it was dropped before drawing.
    EXPECT_EQ(renderer->LastFrame().renderers, 0) << "culled by the view volume";
}

TEST_F(Rendering, TheSunLightsFacesTowardsItAndShadowsTheGround) {
    RenderSettings::ambientLight({0.2f, 0.2f, 0.2f, 1});
    GameObject* sun = GameObject::Create("sun");
    sun->transform().eulerAngles({90, 0, 0}); // straight down
    Light* light = sun->AddComponent<Light>();
    light->color(Color::White());
    // From 6 up and 6 back, a 45 degree pitch aims the camera at the origin, with the cube's top
    // and front faces and the ground around it in view.
    camera->transform().position({0, 6, -6});
    camera->transform().eulerAngles({45, 0, 0});
    Shape("Plane", Paint({0.5f, 0.5f, 0.5f, 1}, true), {0, 0, 0});
    MeshRenderer* cube = Shape("Cube", Paint({0.5f, 0.5f, 0.5f, 1}, true), {0, 0.5f, 0});
    // Averages a 4 by 4 pixel patch around the place where a world point lands on screen.
    auto at = [&](const Texture2D& img, const Vector3& world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Mean(img, int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    };
    // The centre of the cube's top, the centre of its front face, ground clear of the cube, and
    // ground just east of it where the low sun's shadow will fall.
    const Vector3 top(0, 1, 0), front(0, 0.5f, -0.5f), open(-1.5f, 0, -1), east(0.8f, 0, 0);

    auto image = Frame();
    EXPECT_TRUE(Near(at(*image, top), {0.6f, 0.6f, 0.6f, 1})) << "0.5 x (0.2 ambient + 1 sun)";
    // The front face is parallel to light coming straight down, so the sun adds nothing and the
    // ambient part is all that is left.
    EXPECT_TRUE(Near(at(*image, front), {0.1f, 0.1f, 0.1f, 1})) << "0.5 x 0.2 ambient";
    EXPECT_TRUE(Near(at(*image, open), {0.6f, 0.6f, 0.6f, 1}));
    // A low sun from the west throws the cube's shadow east, onto open ground.
    sun->transform().eulerAngles({60, 90, 0});
    image = Frame();
    const Color shaded = at(*image, east), sunny = at(*image, open);
    // In full sun the ground is about 0.5 x (0.2 + 0.866) = 0.53, and in full shadow 0.1, so the
    // 0.75 factor leaves wide room for softened shadow edges.
    EXPECT_LT(Brightness(shaded), Brightness(sunny) * 0.75f);
    light->shadows(LightShadows::None);
    EXPECT_TRUE(Near(at(*Frame(), east), sunny));
    // Each switch is turned back on before the next is tried, so a missing shadow has one cause at
    // a time: the light, then the caster, then the quality level.
    light->shadows(LightShadows::Hard);
    cube->castShadows(false);
    EXPECT_TRUE(Near(at(*Frame(), east), sunny));
    cube->castShadows(true);
    QualitySettings::SetQualityLevel(0);
    EXPECT_TRUE(Near(at(*Frame(), east), sunny)) << "the lowest quality level draws no shadows";
    QualitySettings::SetQualityLevel(1);
    EXPECT_LT(Brightness(at(*Frame(), east)), Brightness(sunny) * 0.75f);
}

// The name becomes the test's suffix. The distance is along the view axis and is compared with the
// fog range of 10 to 30 or multiplied by the density of 0.05.
struct FogCase {
    const char* name;
    FogMode mode;
    float distance;
    float visible; // how much of the object's own colour remains
};

class Fog : public Rendering, public ::testing::WithParamInterface<FogCase> {};

TEST_P(Fog, FadesTowardsTheFogColourWithDistance) {
    const FogCase& c = GetParam();
    RenderSettings::fog(true);
    RenderSettings::fogMode(c.mode);
    RenderSettings::fogColor({0, 0, 1, 1});
    RenderSettings::fogStartDistance(10);
    RenderSettings::fogEndDistance(30);
    RenderSettings::fogDensity(0.05f);
    // The quad is scaled by its distance, so it covers the same part of the screen in each case
    // and the centre patch stays inside it.
    Shape("Quad", Paint(Red), {0, 0, c.distance}, Vector3(c.distance));
    // Red fades out as blue comes in. Linear fog at 20 keeps (30 - 20) / (30 - 10) = 0.5 of the
    // red; at 5 and 40 the same formula gives 1.25 and -0.5, which must be clamped to 1 and 0.
    EXPECT_TRUE(Near(Centre(*Frame()), {c.visible, 0, 1 - c.visible, 1}));
}

// Both exponential cases expect exp(-1) because density times distance is 0.05 x 20 = 1, and
// squaring 1 changes nothing.
INSTANTIATE_TEST_SUITE_P(Modes, Fog,
                         ::testing::Values(FogCase{"LinearBeforeStart", FogMode::Linear, 5, 1},
                                           FogCase{"LinearHalfWay", FogMode::Linear, 20, 0.5f},
                                           FogCase{"LinearPastEnd", FogMode::Linear, 40, 0},
                                           FogCase{"Exponential", FogMode::Exponential, 20, std::exp(-1.0f)},
                                           FogCase{"ExponentialSquared", FogMode::ExponentialSquared, 20,
                                                   std::exp(-1.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rendering, OnlyEnabledRenderersOnTheCameraLayersAreDrawn) {
    MeshRenderer* quad = Shape("Quad", Paint(Red), {0, 0, 3});
    quad->gameObject().layer(LayerMask::NameToLayer("UI"));
    // The mask has one bit per layer: inverting the UI mask draws everything but UI, and -1
    // further down sets every bit.
    camera->cullingMask(~LayerMask::GetMask({"UI"}));
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
    camera->cullingMask(-1);
    EXPECT_TRUE(Near(Centre(*Frame()), Red));
    quad->enabled(false);
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
    // Enabled again first, so that the inactive game object is the one thing hiding the quad.
    quad->enabled(true);
    quad->gameObject().SetActive(false);
    EXPECT_TRUE(Near(Centre(*Frame()), Black));
}

// The nearer tint is added before the glass, so drawing in order of creation would give (0.75,
// 0.5, 0.75). Sorted by distance, red becomes (1, 0.5, 0.5) under the glass and then (0.5, 0.25,
// 0.75) under the tint.
TEST_F(Rendering, BlendedMaterialsMixWithWhatIsBehindFarthestFirst) {
    Material* glass = Paint({1, 1, 1, 0.5f});
    glass->transparent(true);
    Material* tint = Paint({0, 0, 1, 0.5f});
    tint->transparent(true);
    Shape("Quad", Paint(Red), {0, 0, 10}, Vector3(10));
    Shape("Quad", tint, {0, 0, 4}, Vector3(4)); // nearer, drawn last
    Shape("Quad", glass, {0, 0, 6}, Vector3(6));
    // red, then half white over it, then half blue over that
    EXPECT_TRUE(Near(Centre(*Frame()), {0.5f, 0.25f, 0.75f, 1}, 0.03f));
}

TEST_F(Rendering, TheSkyRunsFromTheGroundColourToTheTopColour) {
    Material* sky = Paint({0, 0, 0, 1});
    sky->SetColor("_TopColor", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {1, 1, 1, 1});
    sky->SetColor("_BottomColor", {0, 1, 0, 1});
    RenderSettings::skybox(sky);
    camera->clearFlags(CameraClearFlags::Skybox);
    camera->transform().eulerAngles({-90, 0, 0}); // straight up
    EXPECT_TRUE(Near(Centre(*Frame()), {0, 0, 1, 1}));
    camera->transform().eulerAngles({90, 0, 0});
    EXPECT_TRUE(Near(Centre(*Frame()), {0, 1, 0, 1}));
    camera->transform().eulerAngles({0, 0, 0});
    // The patch covers some sky on both sides of the horizon, so it is not pure white and needs
    // the wider tolerance.
    EXPECT_TRUE(Near(Centre(*Frame()), {1, 1, 1, 1}, 0.12f))
        << "the horizon, tinted a little above and below";
    RenderSettings::skybox(nullptr);
    EXPECT_TRUE(Near(Centre(*Frame()), Black)) << "no sky material: the background colour";
}

TEST_F(Rendering, ACameraDrawsIntoATextureThatAnotherBlitsToTheScreen) {
    // A quarter of the screen in both directions keeps its proportions, so the blit stretches the
    // picture evenly.
    RenderTexture half(Width / 4, Height / 4, 24);
    half.antiAliasing(4);
    camera->targetTexture(&half);
    Shape("Quad", Paint(Red), {0, 0, 3}, Vector3(2));
    GameObject* overlay = GameObject::Create("overlay");
    Camera* blitter = overlay->AddComponent<Camera>();
    // The higher depth makes this camera run after the main one, when the texture already holds
    // the new picture.
    blitter->depth(1);
    // It draws no objects of its own, so whatever reaches the screen comes from the blit.
    blitter->cullingMask(0);
    blitter->clearFlags(CameraClearFlags::Nothing);
    blitter->OnPreRender().Add([&] { Graphics::Blit(&half); });
    const auto image = Frame();
    EXPECT_TRUE(half.IsCreated());
    EXPECT_TRUE(Near(Centre(*image), Red));
    EXPECT_TRUE(Near(Mean(*image, 0, 0, 10, 10), Black));
    blitter->enabled(false);
    EXPECT_TRUE(Near(Centre(*Frame()), Black)) << "the screen sees nothing without the blit";
}

// The two layer masks split the scene: the main camera leaves out the blue quad, and the front
// camera, one unit before it, sees nothing else. Only the depth order changes between the two
// frames, so it alone decides which colour ends up on top.
TEST_F(Rendering, ALaterCameraDrawsOverAnEarlierOne) {
    Shape("Quad", Paint(Red), {0, 0, 3});
    MeshRenderer* blue = Shape("Quad", Paint({0, 0, 1, 1}), {0, 0, 100});
    blue->gameObject().layer(LayerMask::NameToLayer("Water"));
    camera->cullingMask(~LayerMask::GetMask({"Water"}));
    Camera* front = GameObject::Create("front")->AddComponent<Camera>();
    front->cullingMask(LayerMask::GetMask({"Water"}));
    // Clearing depth but not colour keeps the earlier camera's picture wherever this one draws
    // nothing.
    front->clearFlags(CameraClearFlags::Depth);
    front->transform().position({0, 0, 99});
    front->depth(-1);
    EXPECT_TRUE(Near(Centre(*Frame()), Red)) << "the main camera (depth 0) draws last";
    front->depth(1);
    EXPECT_TRUE(Near(Centre(*Frame()), {0, 0, 1, 1}));
}

TEST_F(Rendering, TexturesMapUpTheRightWayAndFollowTheirOffsetAndScale) {
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, Red);
    texture.SetPixel(1, 0, {0, 1, 0, 1});
    texture.SetPixel(0, 1, {0, 0, 1, 1});
    texture.SetPixel(1, 1, Color::White());
    // Point filtering keeps the four texels as flat blocks; blending between them would spoil the
    // quadrant means.
    texture.filterMode(FilterMode::Point);
    texture.wrapMode(TextureWrapMode::Clamp);
    camera->orthographic(true);
    camera->orthographicSize(1);
    Material* m = Paint(Color::White());
    m->mainTexture(&texture);
    // At 2 by 2 units the quad fills the view's height and overhangs its 4/3 width, yet its middle
    // stays at the screen's middle, so each texel covers one screen quadrant.
    Shape("Quad", m, {0, 0, 3}, Vector3(2));
    // Takes quadrant 0 or 1 across and up, leaving a 10 pixel margin so the seams between texels
    // stay out of the mean.
    auto quadrant = [](const Texture2D& img, int qx, int qy) {
        return Mean(img, qx * Width / 2 + 10, qy * Height / 2 + 10, (qx + 1) * Width / 2 - 10,
                    (qy + 1) * Height / 2 - 10);
    };
    auto image = Frame();
    // The texture's first row is the bottom of the quad, its first column the left.
    EXPECT_TRUE(Near(quadrant(*image, 0, 0), Red));
    EXPECT_TRUE(Near(quadrant(*image, 1, 0), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(quadrant(*image, 0, 1), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(quadrant(*image, 1, 1), Color::White()));
    // Half the texture's width, starting half way: only its right column is seen.
    m->mainTextureScale({0.5f, 1});
    m->mainTextureOffset({0.5f, 0});
    image = Frame();
    EXPECT_TRUE(Near(quadrant(*image, 0, 0), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(quadrant(*image, 0, 1), Color::White()));
}

TEST_F(Rendering, WarmingTheShadersBuildsThemAll) {
    ShaderVariantCollection shaders;
    shaders.WarmUp();
    EXPECT_TRUE(shaders.isWarmedUp());
    EXPECT_EQ(shaders.shaderCount(), 5);
    EXPECT_EQ(shaders.variantCount(), 6);
    // Closing the renderer takes the device with it, and the collection must then stop reporting
    // its shaders as built.
    renderer.reset();
    EXPECT_FALSE(shaders.isWarmedUp()) << "no device, nothing built";
}

TEST(ShaderGlobals, KeepValuesAndForgetDestroyedTextures) {
    auto texture = std::make_unique<Texture2D>(4, 4);
    Graphics::SetGlobalTexture("_InputSampler0", texture.get());
    Graphics::SetGlobalVector("_InputSampler0Size", {4, 4, 0.25f, 0.25f});
    EXPECT_EQ(Graphics::GetGlobalTexture("_InputSampler0"), texture.get());
    EXPECT_EQ(Graphics::GetGlobalVector("_InputSampler0Size"), Vector4(4, 4, 0.25f, 0.25f));
    // A vector that was never set reads as zero.
    EXPECT_EQ(Graphics::GetGlobalVector("_Unset"), Vector4(0));
    texture.reset();
    // The global does not keep its texture alive: once the texture is destroyed the name reads as
    // null, not as a dangling pointer.
    EXPECT_EQ(Graphics::GetGlobalTexture("_InputSampler0"), nullptr);
}

TEST(Environment, AmbientFromTheSkyFollowsTheSkyOnlyInSkyboxMode) {
    RenderSettings::Reset();
    Material sky;
    sky.SetColor("_TopColor", {0, 0, 1, 1});
    sky.SetColor("_HorizonColor", {1, 1, 1, 1});
    sky.SetColor("_BottomColor", {0, 1, 0, 1});
    RenderSettings::skybox(&sky);
    const Color flat = RenderSettings::ambientLight();
    // After a reset the mode does not follow the sky, so this update must leave the flat colour as
    // it was.
    RenderSettings::UpdateEnvironment();
    EXPECT_EQ(RenderSettings::ambientLight(), flat);
    RenderSettings::ambientMode(AmbientMode::Skybox);
    RenderSettings::UpdateEnvironment();
    // The result is a quarter top, half horizon and a quarter bottom: red 0.5, green 0.5 + 0.25
    // and blue 0.5 + 0.25.
    EXPECT_TRUE(Near(RenderSettings::ambientLight(), {0.5f, 0.75f, 0.75f, 1}, 1e-5f));
    // The sky is a local that the settings still point to, so they are reset before it goes out of
    // scope.
    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST(RenderSystemErrors, ACaptureWithoutAGlDeviceIsRefusedWithOneError) {
    Runtime runtime;
    std::unique_ptr<RenderSystem> null = RenderSystem::OpenNull();
    LogCapture log;
    // The process id keeps tests running side by side from sharing a file name, which could make
    // the check for a missing file fail.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tankmerge_never_" + std::to_string(getpid()) + ".png"))
            .string();
    ScreenCapture::CaptureScreenshot(path);
    runtime.Step();
    EXPECT_EQ(log.Count(LogType::Error, path + ": no screen to capture"), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
